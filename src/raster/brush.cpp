#include "raster/brush.h"

#include <algorithm>

#include "raster/canvas_line.h"
#include "raster/offset_point.h"

namespace pict {

namespace {

constexpr int32_t kMaxBrushSize = 9;

}  // namespace

PixelRect DrawBrushSegment(Bitmap32& surface, PixelPoint a, PixelPoint b, Brush brush,
                           PixelWord colour) {
  const int32_t s = std::clamp(brush.size, 1, kMaxBrushSize);
  const int32_t h = s / 2;
  PixelRect touched;
  auto line = [&](int32_t dx, int32_t dy) {
    touched = touched.united(CanvasLine(surface, OffsetPoint(a, dx - h, dy - h),
                                        OffsetPoint(b, dx - h, dy - h), colour));
  };
  switch (brush.shape) {
    case BrushShape::Square:
      for (int32_t i = 0; i < s; ++i) {
        for (int32_t j = 0; j < s; ++j) line(j, i);
      }
      break;
    case BrushShape::Backslash:
      for (int32_t k = 0; k < s; ++k) line(k, k);
      break;
    case BrushShape::Slash:
      for (int32_t k = 0; k < s; ++k) line(k, s - 1 - k);
      break;
  }
  return touched;
}

PixelRect DrawBrushFootprint(Bitmap32& surface, PixelPoint p, Brush brush, PixelWord colour) {
  return DrawBrushSegment(surface, p, p, brush, colour);
}

}  // namespace pict
