// The children pde_ratio starts, by kind, and what each does (in
// ColdLevel.cpp and HeapLevel.cpp). Each prints its figures and returns
// false on a failure.
#pragma once

#include "bench/ratio/RatioOptions.h"

inline constexpr char kColdCreateChild[] = "cold-create";
inline constexpr char kColdOpenChild[] = "cold-open";
inline constexpr char kDialogHeapChild[] = "heap-dialog";
inline constexpr char kLibcupsHeapChild[] = "heap-libcups";

// The panel host over the PPD, both bundles loaded ("load"), then both
// panels created the first time ("create").
bool TimeFirstCreation(const RatioOptions& options);
// The first ppdOpenFile of the process ("open").
bool TimeFirstPPDOpen(const RatioOptions& options);
// The peak heap of opening the dialog with both panels shown ("peak").
bool CountDialogHeap(const RatioOptions& options);
// The peak heap of ppdOpenFile and ppdMarkDefaults ("peak").
bool CountLibcupsHeap(const RatioOptions& options);
