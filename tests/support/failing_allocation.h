#pragma once
// A test hook in the global allocator of the binaries that link tests/support/failing_new.cpp:
// it makes one chosen large allocation throw std::bad_alloc, as a machine out of memory would.

#include <cstddef>

namespace pict::testing {

// From now on, the `n`th allocation (1-based) of at least `minBytes` bytes throws; every other
// allocation succeeds. n = 0 disarms the hook.
void FailNthLargeAllocation(int n, size_t minBytes);
// True once the armed allocation has thrown; arming again resets it.
bool AllocationFailed();

// Arms the hook for one scope and disarms it when the scope ends.
class AllocationFailureScope {
 public:
  AllocationFailureScope(int n, size_t minBytes) { FailNthLargeAllocation(n, minBytes); }
  ~AllocationFailureScope() { FailNthLargeAllocation(0, 0); }
  AllocationFailureScope(const AllocationFailureScope&) = delete;
  AllocationFailureScope& operator=(const AllocationFailureScope&) = delete;
};

}  // namespace pict::testing
