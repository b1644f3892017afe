/*
 * Mirrors a bitmap by swapping pixels within its own storage, without a second bitmap.
 */
#include "imageops/transforms/flips.h"

#include <algorithm>

namespace pict {

void FlipHorizontal(Bitmap32& image) {
  for (int32_t y = 0; y < image.height; ++y) {
    auto row = image.row(y);
    std::reverse(row.begin(), row.end());
  }
}

void FlipVertical(Bitmap32& image) {
  // Height 5 swaps rows 0 and 4, then 1 and 3.
  for (int32_t low = 0, high = image.height - 1; low < high; ++low, --high) {
    auto a = image.row(low);
    std::swap_ranges(a.begin(), a.end(), image.row(high).begin());
  }
}

}  // namespace pict
