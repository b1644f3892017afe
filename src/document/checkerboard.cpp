/*
 * Composes a row's non-opaque pixels over the checkerboard in place, after an optional scan that
 * spares opaque rows the work.
 */
#include "document/checkerboard.h"

#include <cstring>

namespace pict {

bool RowHasTransparency(const uint32_t* pixels, size_t count) {
  using FourWords = uint32_t __attribute__((vector_size(16)));
  FourWords any4{};
  size_t i = 0;
  for (; count - i >= 4; i += 4) {
    FourWords v;
    // Copied rather than dereferenced, since a row pointer need not have the vector's 16-byte
    // alignment.
    std::memcpy(&v, pixels + i, sizeof v);
    any4 |= v;
  }
  uint32_t any = any4[0] | any4[1] | any4[2] | any4[3];
  for (; i < count; ++i) any |= pixels[i];
  // The merged word keeps each bit set in any pixel, so one test covers the row.
  return !IsOpaque(any);
}

void ShowRowOverChecker(uint32_t* row, int32_t count, int32_t x, int32_t y) {
  if (RowHasTransparency(row, static_cast<size_t>(count))) ComposeRowOverChecker(row, count, x, y);
}

void ComposeRowOverChecker(uint32_t* row, int32_t count, int32_t x, int32_t y) {
  for (int32_t i = 0; i < count; ++i)
    if (!IsOpaque(row[i])) row[i] = ComposeOverOpaque(row[i], CheckerAt(x + i, y));
}

}  // namespace pict
