#pragma once
// Memory for whole-picture buffers: pixels, whole files read or written, working images.
// Buffers of a few megabytes and more are aligned to 2 MiB and advised into huge pages where
// the system offers them. A pass over a fresh buffer touches every page once, and with small
// pages the page faults cost as much as the pass itself.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace pict {

// `bytes` of memory for a buffer of the size given (at least 1); throws std::bad_alloc when it
// cannot be had. Free it with FreeLargeBuffer and the same size.
void* AllocateLargeBuffer(size_t bytes);
void FreeLargeBuffer(void* memory, size_t bytes) noexcept;

// The allocator of LargeVector. An element made without a value is left unwritten: a buffer
// sized for a pass that writes every element is not written twice. An element made from a
// value, and everything the vector copies, is written as usual.
template <class T>
class LargeBufferAllocator {
 public:
  using value_type = T;

  LargeBufferAllocator() = default;
  template <class U>
  LargeBufferAllocator(const LargeBufferAllocator<U>&) noexcept {}

  T* allocate(size_t n) {
    if (n > std::numeric_limits<size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(AllocateLargeBuffer(n * sizeof(T)));
  }
  void deallocate(T* memory, size_t n) noexcept { FreeLargeBuffer(memory, n * sizeof(T)); }

  template <class U>
  void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(place)) U;
  }
  template <class U, class... Args>
  void construct(U* place, Args&&... args) {
    ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
  }

  friend bool operator==(const LargeBufferAllocator&, const LargeBufferAllocator&) { return true; }
};

// A vector of whole-picture size. `LargeVector<T>(n)` and `resize(n)` leave the new elements
// unwritten; `LargeVector<T>(n, value)` and `resize(n, value)` fill them.
template <class T>
using LargeVector = std::vector<T, LargeBufferAllocator<T>>;

using ByteBuffer = LargeVector<uint8_t>;

// The same elements in the same order, whichever allocator holds them.
template <class T>
bool operator==(const LargeVector<T>& a, const std::vector<T>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace pict
