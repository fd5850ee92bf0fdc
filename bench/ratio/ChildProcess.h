// The figures of a fresh process: pde_ratio runs itself again
// (/proc/self/exe) with the same PPD and marks, the child's kind in the
// environment (PDE_RATIO_CHILD), so that the heap children count from their
// first allocation. A child does its one operation and prints its figures
// on stdout, one `NAME VALUE` a line.
#pragma once

#include <map>
#include <string>

#include "bench/ratio/RatioOptions.h"

using ChildFigures = std::map<std::string, double>;

// Whether this process is such a child, and of which kind ("" when not).
const char* RatioChildKind();

// Runs the child of this process's kind; its exit status.
int RunRatioChild(const RatioOptions& options);

// Starts a child of `kind` and reads its figures; false, with a line on
// stderr, when it failed.
bool RunChild(const std::string& kind, const RatioOptions& options, ChildFigures* figures);

// A child's figure, for the child to print.
void PrintChildFigure(const char* name, double value);
