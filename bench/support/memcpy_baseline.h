#pragma once
// The floor of every copy benchmark: a plain memcpy of the same number of bytes, so that a
// copy of ours reads as a ratio rather than a bare time.

#include <benchmark/benchmark.h>

#include <cstddef>

#include "core/bitmap32.h"

namespace pict::bench {

// Copies `bytes` from one buffer to another on every iteration and reports the bytes per second.
void MemcpyBaseline(benchmark::State& state, size_t bytes);

// The best of several copies of the image's bytes, in seconds: the unit of the x_memcpy ratios
// that benchmarks timing their own loops print.
double BestMemcpySeconds(const Bitmap32& image);

// Reports `bytes` per iteration as the bytes per second of a benchmark.
void SetBytesPerIteration(benchmark::State& state, size_t bytes);

}  // namespace pict::bench
