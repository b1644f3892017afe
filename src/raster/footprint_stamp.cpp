#include "raster/footprint_stamp.h"

#include <algorithm>
#include <cstdlib>

#include "raster/canvas_line.h"
#include "raster/offset_point.h"

namespace pict {

PixelRect StampAlongLine(Bitmap32& surface, PixelPoint a, PixelPoint b, const Footprint& footprint,
                         PixelWord colour, TouchedSpans* spans) {
  // The line is walked over the surface widened by the footprint's reach, so that points just
  // off the surface whose footprint still reaches it are visited.
  int32_t reach = 0;
  for (int32_t i = 0; i < footprint.count; ++i) {
    const FootprintRun& r = footprint.runs[i];
    reach = std::max({reach, std::abs(r.dy), std::abs(r.dx), std::abs(r.dx + r.length)});
  }
  const PixelPoint wa = OffsetPoint(a, reach, reach), wb = OffsetPoint(b, reach, reach);
  const int32_t width = surface.width, height = surface.height;
  PixelRect touched;
  for (int32_t i = 0; i < footprint.count; ++i) {
    const FootprintRun& run = footprint.runs[i];
    TraceCanvasLine(width + 2 * reach, height + 2 * reach, wa, wb, [&](int32_t px, int32_t py) {
      const int32_t y = py - reach + run.dy;
      if (y < 0 || y >= height) return;
      const int32_t left = std::max(px - reach + run.dx, 0);
      const int32_t right = std::min(px - reach + run.dx + run.length, width);
      if (left >= right) return;
      auto row = surface.row(y);
      std::fill(row.begin() + left, row.begin() + right, colour);
      touched = touched.united({left, y, right, y + 1});
      if (spans) spans->add(y, left, right);
    });
  }
  return touched;
}

}  // namespace pict
