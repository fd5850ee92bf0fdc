// The operating system's version.
#pragma once

// The version as the system's version query reports it, binary-coded
// 0xMMmb (10.4.0 is 0x1040); 0 when the query fails.
long GetSystemVersion();
