#include "formats/jpeg/parallel_ranges.h"

#include <algorithm>
#include <system_error>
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
  unsigned started = 1;
  try {
    for (; started < workers; ++started)
      threads.emplace_back(
          [&work, count, workers, i = started] { work(RangeOfWorker(count, workers, i), i); });
  } catch (const std::system_error&) {
    // No more threads to be had: the calling thread takes the ranges that have none. The ranges
    // stay the same, so the result does too.
  }
  if (workers > 0) work(RangeOfWorker(count, workers, 0), 0);
  for (unsigned i = started; i < workers; ++i) work(RangeOfWorker(count, workers, i), i);
}

unsigned WorkerCount(unsigned requested, size_t count) {
  const unsigned wanted =
      requested > 0 ? requested : std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::max<size_t>(1, std::min<size_t>(wanted, count)));
}

}  // namespace pict::jpeg
