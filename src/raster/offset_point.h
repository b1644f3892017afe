#pragma once
// Shifting a point by a few pixels. Points may lie anywhere in the 32-bit range, so the shift
// saturates instead of wrapping; a point that far out is off every surface either way.

#include <cstdint>
#include <limits>

#include "core/pixel_rect.h"

namespace pict {

constexpr int32_t SaturatingAdd(int32_t v, int32_t d) {
  const int64_t sum = int64_t{v} + d;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

constexpr PixelPoint OffsetPoint(PixelPoint p, int32_t dx, int32_t dy) {
  return {SaturatingAdd(p.x, dx), SaturatingAdd(p.y, dy)};
}

}  // namespace pict
