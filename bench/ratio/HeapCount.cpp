// The executable's own malloc, free, calloc, realloc and aligned
// allocations come before libc's for every library of the process (the
// plug-ins, libcups, libstdc++'s operator new), so that they see every heap
// block. They forward to glibc's allocator (__libc_malloc and kin) and add
// or subtract each block's usable size (malloc_usable_size), keeping the
// peak. Counting starts before main, once the environment names a heap
// child, so that nearly every block freed was counted when it was
// allocated; elsewhere the replacements only forward.
#include "bench/ratio/HeapCount.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "bench/ratio/ChildKinds.h"

#if defined(__SANITIZE_ADDRESS__)

bool HeapCountable() {
  return false;
}
bool HeapCounted() {
  return false;
}
void ResetHeapPeak() {}
long long HeapPeakSinceReset() {
  return 0;
}

#else

extern "C" {
void* __libc_malloc(size_t size);
void __libc_free(void* block);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void* __libc_valloc(size_t size);
void* __libc_pvalloc(size_t size);
}

namespace {

bool counting = false;
std::atomic<long long> inUse{0};
std::atomic<long long> peak{0};
long long atReset = 0;

void* Counted(void* block) {
  if (!counting || block == nullptr) return block;
  const long long now = inUse += (long long)malloc_usable_size(block);
  long long high = peak.load(std::memory_order_relaxed);
  while (now > high && !peak.compare_exchange_weak(high, now)) {
  }
  return block;
}

void Uncounted(void* block) {
  if (counting && block != nullptr) inUse -= (long long)malloc_usable_size(block);
}

__attribute__((constructor(101))) void StartCounting() {
  const char* kind = std::getenv("PDE_RATIO_CHILD");
  counting = kind && (std::strcmp(kind, kDialogHeapChild) == 0 ||
                      std::strcmp(kind, kLibcupsHeapChild) == 0);
}

}  // namespace

extern "C" {

void* malloc(size_t size) noexcept {
  return Counted(__libc_malloc(size));
}

void free(void* block) noexcept {
  Uncounted(block);
  __libc_free(block);
}

void* calloc(size_t count, size_t size) noexcept {
  return Counted(__libc_calloc(count, size));
}

void* realloc(void* block, size_t size) noexcept {
  const long long before = counting && block ? (long long)malloc_usable_size(block) : 0;
  void* moved = __libc_realloc(block, size);
  // A failed realloc keeps the old block; realloc(block, 0) frees it.
  if (moved == nullptr && size != 0) return nullptr;
  inUse -= before;
  return Counted(moved);
}

void* memalign(size_t alignment, size_t size) noexcept {
  return Counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(size_t alignment, size_t size) noexcept {
  return Counted(__libc_memalign(alignment, size));
}

int posix_memalign(void** block, size_t alignment, size_t size) noexcept {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  void* made = Counted(__libc_memalign(alignment, size));
  if (made == nullptr) return ENOMEM;
  *block = made;
  return 0;
}

void* valloc(size_t size) noexcept {
  return Counted(__libc_valloc(size));
}

void* pvalloc(size_t size) noexcept {
  return Counted(__libc_pvalloc(size));
}

}  // extern "C"

bool HeapCountable() {
  return true;
}

bool HeapCounted() {
  return counting;
}

void ResetHeapPeak() {
  atReset = inUse.load();
  peak = atReset;
}

long long HeapPeakSinceReset() {
  return peak.load() - atReset;
}

#endif
