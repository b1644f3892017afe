// Replaces the global allocation functions of a test binary with ones that can be told to fail
// (see failing_allocation.h). Each allocation function has its matching deallocation here, so
// that sanitizers see malloc and free in pairs.

#include <atomic>
#include <cstdlib>
#include <new>

#include "support/failing_allocation.h"

namespace {

// Large allocations left until the failing one; zero or less means disarmed.
std::atomic<int> g_countdown{0};
std::atomic<size_t> g_minBytes{0};
std::atomic<bool> g_failed{false};

bool ShouldFail(size_t bytes) {
  if (g_countdown.load(std::memory_order_relaxed) <= 0 || bytes < g_minBytes.load()) return false;
  // Only the caller that takes the count from 1 to 0 fails, even when threads race. With n = 2,
  // the first large request moves 2 to 1 and passes, the second moves 1 to 0 and fails, and later
  // ones stop at the check above.
  if (g_countdown.fetch_sub(1) != 1) return false;
  g_failed = true;
  return true;
}

void* Allocate(size_t bytes) {
  if (ShouldFail(bytes)) throw std::bad_alloc();
  // malloc(0) may return null, which would look like exhausted memory here, so an empty request
  // takes one byte.
  void* p = std::malloc(bytes == 0 ? 1 : bytes);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

// Reports failure as null, since a throw out of a noexcept function would terminate; a forced
// failure still sets g_failed.
void* AllocateNoThrow(size_t bytes) noexcept {
  if (ShouldFail(bytes)) return nullptr;
  return std::malloc(bytes == 0 ? 1 : bytes);
}

// The whole-picture buffers ask for huge-page alignment.
void* AllocateAligned(size_t bytes, std::align_val_t alignment) {
  if (ShouldFail(bytes)) throw std::bad_alloc();
  const auto align = static_cast<size_t>(alignment);
  // aligned_alloc is given a multiple of the alignment: 100 bytes at 64 become 128. ShouldFail has
  // already judged the unrounded size.
  const size_t rounded = (bytes + align - 1) / align * align;
  void* p = std::aligned_alloc(align, rounded == 0 ? align : rounded);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

namespace pict::testing {

void FailNthLargeAllocation(int n, size_t minBytes) {
  g_minBytes = minBytes;
  g_failed = false;
  // Stored last, so that a disarmed hook starts counting only once the threshold and flag are in
  // place.
  g_countdown = n;
}

// Disarming clears the flag too, so read this before an AllocationFailureScope ends.
bool AllocationFailed() {
  return g_failed;
}

}  // namespace pict::testing

void* operator new(size_t bytes) {
  return Allocate(bytes);
}
void* operator new[](size_t bytes) {
  return Allocate(bytes);
}
void* operator new(size_t bytes, const std::nothrow_t&) noexcept {
  return AllocateNoThrow(bytes);
}
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept {
  return AllocateNoThrow(bytes);
}
void* operator new(size_t bytes, std::align_val_t alignment) {
  return AllocateAligned(bytes, alignment);
}
void* operator new[](size_t bytes, std::align_val_t alignment) {
  return AllocateAligned(bytes, alignment);
}
// free takes memory from aligned_alloc as well as malloc, so every delete form can share it.
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
