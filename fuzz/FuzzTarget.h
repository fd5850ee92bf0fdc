// The entry point every fuzz target defines, as libFuzzer calls it. The
// replay driver (ReplayMain.cpp) calls the same function for each file of a
// corpus folder, so one target source builds both ways.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// A broken invariant: says which, then aborts so the fuzzer keeps the input.
[[noreturn]] void FuzzFail(const char* what);
