#include "support/memcpy_baseline.h"

#include <cstring>
#include <vector>

namespace pict::bench {

void SetBytesPerIteration(benchmark::State& state, size_t bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void MemcpyBaseline(benchmark::State& state, size_t bytes) {
  // Both filled, so that every page exists before the timing starts.
  std::vector<unsigned char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::ClobberMemory();
  }
  SetBytesPerIteration(state, bytes);
}

}  // namespace pict::bench
