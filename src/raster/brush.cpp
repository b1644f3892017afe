/*
 * Describes the brush as a footprint of horizontal runs and leaves the drawing to StampAlongLine;
 * a single dab is a segment whose ends coincide.
 */
#include "raster/brush.h"

#include <algorithm>

#include "raster/footprint_stamp.h"

namespace pict {

namespace {

constexpr int32_t kMaxBrushSize = 9;
static_assert(kMaxBrushSize <= kMaxFootprintRuns);

Footprint BrushFootprint(Brush brush) {
  // The clamp also keeps the loop within the runs array, which gets one entry per step.
  const int32_t s = std::clamp(brush.size, 1, kMaxBrushSize);
  const int32_t h = s / 2;
  Footprint f;
  for (int32_t k = 0; k < s; ++k) {
    switch (brush.shape) {
      case BrushShape::Square:
        // A run is row, first column and length relative to the stroke point: size 3 gives rows -1
        // to 1, each from column -1.
        f.runs[f.count++] = {k - h, -h, s};
        break;
      case BrushShape::Backslash:
        f.runs[f.count++] = {k - h, k - h, 1};
        break;
      case BrushShape::Slash:
        // For size 3 the runs go from row 1, column -1 to row -1, column 1.
        f.runs[f.count++] = {s - 1 - k - h, k - h, 1};
        break;
    }
  }
  return f;
}

}  // namespace

PixelRect DrawBrushSegment(Bitmap32& surface, PixelPoint a, PixelPoint b, Brush brush,
                           PixelWord colour, TouchedSpans* spans) {
  return StampAlongLine(surface, a, b, BrushFootprint(brush), colour, spans);
}

PixelRect DrawBrushFootprint(Bitmap32& surface, PixelPoint p, Brush brush, PixelWord colour,
                             TouchedSpans* spans) {
  return DrawBrushSegment(surface, p, p, brush, colour, spans);
}

}  // namespace pict
