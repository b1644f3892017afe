#pragma once
// Splits independent per-row work into contiguous bands, one thread each. Only work whose
// result for a row does not depend on any other row belongs here, so the output is the same
// whatever the number of threads.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

namespace pict {

// Below this many pixels per band, starting a thread costs more than it saves.
constexpr size_t kMinPixelsPerBand = size_t{1} << 18;
constexpr unsigned kMaxBands = 8;

// Calls rowsFn(firstRow, endRow) over bands that together cover rows 0 to rows - 1.
template <class RowsFn>
void ParallelForRows(int32_t rows, int32_t width, RowsFn&& rowsFn) {
  if (rows <= 0) return;
  const size_t pixels = static_cast<size_t>(rows) * static_cast<size_t>(std::max(width, 1));
  const size_t byWork = std::max<size_t>(1, pixels / kMinPixelsPerBand);
  const size_t bands = std::min<size_t>(
      {byWork, std::max(1u, std::min(std::thread::hardware_concurrency(), kMaxBands)),
       static_cast<size_t>(rows)});
  if (bands == 1) {
    rowsFn(int32_t{0}, rows);
    return;
  }
  std::vector<std::jthread> threads;
  threads.reserve(bands - 1);
  const auto bandStart = [&](size_t band) {
    return static_cast<int32_t>(static_cast<size_t>(rows) * band / bands);
  };
  for (size_t band = 1; band < bands; ++band) {
    threads.emplace_back([&, band] { rowsFn(bandStart(band), bandStart(band + 1)); });
  }
  rowsFn(int32_t{0}, bandStart(1));
}

}  // namespace pict
