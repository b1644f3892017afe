/*
 * Measures plain memory copies, either as a Google Benchmark loop that reports throughput or as a
 * single best time by which other benchmarks divide their own.
 */
#include "support/memcpy_baseline.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace pict::bench {

void SetBytesPerIteration(benchmark::State& state, size_t bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

double BestMemcpySeconds(const Bitmap32& image) {
  using Clock = std::chrono::steady_clock;
  std::vector<uint32_t> copy(image.pixels.size());
  double best = 1e9;
  for (int i = 0; i < 20; ++i) {
    const auto start = Clock::now();
    std::memcpy(copy.data(), image.pixels.data(), image.byteSize());
    // Makes the copied buffer count as used, so the compiler cannot drop the memcpy.
    benchmark::DoNotOptimize(copy.data());
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

void MemcpyBaseline(benchmark::State& state, size_t bytes) {
  // Both filled, so that every page exists before the timing starts.
  std::vector<unsigned char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::ClobberMemory();
  }
  // Set after the loop, when the iteration count is final.
  SetBytesPerIteration(state, bytes);
}

}  // namespace pict::bench
