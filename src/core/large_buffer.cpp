#include "core/large_buffer.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace pict {
namespace {

constexpr size_t kHugePage = size_t{2} << 20;
// Below this a buffer gets no huge page of its own: the rounding would waste too much.
constexpr size_t kLargeBytes = 2 * kHugePage;

size_t RoundedToHugePages(size_t bytes) {
  return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

}  // namespace

// Both paths go through the global operator new, so that whatever replaces it (a test that
// makes an allocation fail, a sanitizer) sees these buffers too.
void* AllocateLargeBuffer(size_t bytes) {
  if (bytes < kLargeBytes) return ::operator new(bytes);
  if (bytes > SIZE_MAX - kHugePage) throw std::bad_alloc();
  const size_t rounded = RoundedToHugePages(bytes);
  void* memory = ::operator new (rounded, std::align_val_t{kHugePage});
#if defined(MADV_HUGEPAGE)
  // Only advice: without huge pages the buffer still works, with small pages.
  madvise(memory, rounded, MADV_HUGEPAGE);
#endif
  return memory;
}

void FreeLargeBuffer(void* memory, size_t bytes) noexcept {
  if (bytes < kLargeBytes) {
    ::operator delete(memory);
    return;
  }
  ::operator delete (memory, std::align_val_t{kHugePage});
}

}  // namespace pict
