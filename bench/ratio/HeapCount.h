// The heap in use by this process, counted by replacing malloc and its
// kin (see HeapCount.cpp); counted only in the heap children.
#pragma once

// Whether this build can count the heap at all: not under a sanitizer,
// whose own allocator comes first.
bool HeapCountable();

// Whether this process counts it: only the heap children do.
bool HeapCounted();

// The peak becomes the bytes in use now.
void ResetHeapPeak();

// The highest bytes in use since the reset, less those in use at the reset.
long long HeapPeakSinceReset();
