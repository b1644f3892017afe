#include "raster/thick_line.h"

#include <algorithm>

#include "raster/canvas_line.h"
#include "raster/offset_point.h"

namespace pict {

int32_t ClampPenWidth(int32_t width) {
  return std::clamp(width, kMinPenWidth, kMaxPenWidth);
}

PixelRect DrawThickLine(Bitmap32& surface, PixelPoint a, PixelPoint b, PixelWord colour,
                        int32_t width) {
  const int32_t w = ClampPenWidth(width);
  const int32_t o = PenOffset(w);
  PixelRect touched;
  for (int32_t i = 0; i < w; ++i) {
    for (int32_t j = 0; j < w; ++j) {
      touched = touched.united(
          CanvasLine(surface, OffsetPoint(a, j - o, i - o), OffsetPoint(b, j - o, i - o), colour));
    }
  }
  return touched;
}

}  // namespace pict
