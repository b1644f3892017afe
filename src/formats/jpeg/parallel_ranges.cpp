#include "formats/jpeg/parallel_ranges.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace pict::jpeg {

ItemRange RangeOfWorker(size_t count, unsigned workers, unsigned index) {
  const size_t base = count / workers, extra = count % workers;
  const size_t first = index * base + std::min<size_t>(index, extra);
  return {first, first + base + (index < extra ? 1 : 0)};
}

void ForEachRange(size_t count, unsigned workers,
                  const std::function<void(ItemRange, unsigned)>& work) {
  std::vector<std::jthread> threads;
  threads.reserve(workers > 0 ? workers - 1 : 0);
  for (unsigned i = 1; i < workers; ++i)
    threads.emplace_back([&work, count, workers, i] { work(RangeOfWorker(count, workers, i), i); });
  if (workers > 0) work(RangeOfWorker(count, workers, 0), 0);
}

unsigned WorkerCount(unsigned requested, size_t count) {
  const unsigned wanted =
      requested > 0 ? requested : std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::max<size_t>(1, std::min<size_t>(wanted, count)));
}

}  // namespace pict::jpeg
