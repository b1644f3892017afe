/*
 * Clamps the four edges to the surface once, then writes whole row runs with no bounds test per
 * pixel.
 */
#include "raster/fill_rect.h"

#include <algorithm>

namespace pict {

PixelRect FillRectClipped(Bitmap32& surface, int64_t left, int64_t top, int64_t right,
                          int64_t bottom, PixelWord colour, TouchedSpans* spans) {
  const auto w = int64_t{surface.width}, h = int64_t{surface.height};
  const auto l = static_cast<int32_t>(std::clamp<int64_t>(left, 0, w));
  const auto t = static_cast<int32_t>(std::clamp<int64_t>(top, 0, h));
  const auto r = static_cast<int32_t>(std::clamp<int64_t>(right, 0, w));
  const auto b = static_cast<int32_t>(std::clamp<int64_t>(bottom, 0, h));
  // A rectangle wholly off one side clamps to equal edges: on width 10, columns 12 to 15 become 10
  // to 10, and nothing is written.
  if (l >= r || t >= b) return {};
  for (int32_t y = t; y < b; ++y) {
    auto row = surface.row(y);
    std::fill(row.begin() + l, row.begin() + r, colour);
    if (spans) spans->add(y, l, r);
  }
  return {l, t, r, b};
}

}  // namespace pict
