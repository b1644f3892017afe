/*
 * Turns a pen width into a square footprint and sweeps it along the line with StampAlongLine.
 */
#include "raster/thick_line.h"

#include <algorithm>

#include "raster/footprint_stamp.h"

namespace pict {

int32_t ClampPenWidth(int32_t width) {
  return std::clamp(width, kMinPenWidth, kMaxPenWidth);
}

PixelRect DrawThickLine(Bitmap32& surface, PixelPoint a, PixelPoint b, PixelWord colour,
                        int32_t width, TouchedSpans* spans) {
  const int32_t w = ClampPenWidth(width);
  const int32_t o = PenOffset(w);
  Footprint square;
  // Width 4 gives rows and columns -1 to 2; the clamp keeps w within the 9 runs a Footprint holds.
  for (int32_t i = 0; i < w; ++i) square.runs[square.count++] = {i - o, -o, w};
  return StampAlongLine(surface, a, b, square, colour, spans);
}

}  // namespace pict
