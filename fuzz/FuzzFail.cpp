/*
 * Prints the message to standard error, then aborts the process.
 */
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTarget.h"

void FuzzFail(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}
