// A process-wide counter in a static library. Every module that links the
// library gets its own copy, as every plug-in gets its own copy of the core.
#pragma once

// Counts one more and gives the new count.
int CounterIncrement();
// Where this copy keeps its count.
const void* CounterAddress();
