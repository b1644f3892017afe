/*
 * Cuts the rows by integer proportion, so neighbouring bands meet exactly and their sizes differ
 * by at most one row.
 */
#include "imageops/color_adjust/row_bands.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace pict {

void ForEachRowBand(size_t rows, size_t bands, const std::function<void(size_t, size_t)>& work) {
  // Zero rows still leave one band, so work then runs once with (0, 0).
  bands = std::clamp<size_t>(bands, 1, std::max<size_t>(rows, 1));
  std::vector<std::thread> threads;
  threads.reserve(bands - 1);
  for (size_t band = 0; band < bands; ++band) {
    const size_t first = rows * band / bands;
    const size_t end = rows * (band + 1) / bands;
    if (band + 1 == bands) {
      work(first, end);
      break;
    }
    try {
      threads.emplace_back(work, first, end);
    } catch (const std::system_error&) {
      work(first, end);
    }
  }
  for (auto& t : threads) t.join();
}

}  // namespace pict
