#pragma once
// Splits a count of items into contiguous ranges and works on each range in its own thread.

#include <cstddef>
#include <functional>

namespace pict::jpeg {

// The range of items that worker `index` of `workers` takes: the first count mod workers
// ranges hold one item more.
struct ItemRange {
  size_t first = 0;
  size_t last = 0;  // one past the end
};
ItemRange RangeOfWorker(size_t count, unsigned workers, unsigned index);

// Calls work(range, index) for every worker index below `workers`, each on its own thread except
// the first (and any the system has no thread for), which run on the calling thread; returns
// when all are done.
void ForEachRange(size_t count, unsigned workers,
                  const std::function<void(ItemRange, unsigned)>& work);

// The number of workers to use for `count` items: `requested`, or the number of cores when it
// is 0, never more than the items and never less than 1.
unsigned WorkerCount(unsigned requested, size_t count);

}  // namespace pict::jpeg
