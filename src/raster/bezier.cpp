/*
 * Draws a cubic curve as a chain of thick straight chords and returns the union of the rectangles
 * they touched. The chord count is worked out first, from the control points alone, and fixes the
 * parameter step.
 */
#include "raster/bezier.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "raster/thick_line.h"

namespace pict {

namespace {

constexpr int32_t kMaxChords = 4096;

int32_t RoundToPixel(double v) {
  // Clamped before the cast, because converting a double outside the int32_t range is undefined.
  const double r = std::floor(v + 0.5);
  return static_cast<int32_t>(std::clamp<double>(r, std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t BezierChordCount(const BezierPoints& p) {
  auto secondDifference = [](PixelPoint a, PixelPoint b, PixelPoint c) {
    return std::hypot(double(a.x) - 2.0 * b.x + c.x, double(a.y) - 2.0 * b.y + c.y);
  };
  const double m = std::max(secondDifference(p[0], p[1], p[2]), secondDifference(p[1], p[2], p[3]));
  // Points (0, 0), (0, 10), (10, 10), (10, 0) give m = 14.14 and 7 chords. Evenly spaced points
  // give m = 0, and the lower bound still leaves one chord.
  return static_cast<int32_t>(std::clamp(std::ceil(std::sqrt(3.0 * m)), 1.0, double(kMaxChords)));
}

PixelRect DrawBezier(Bitmap32& surface, const BezierPoints& p, PixelWord colour, int32_t width,
                     TouchedSpans* spans) {
  const int32_t n = BezierChordCount(p);
  PixelRect touched;
  PixelPoint previous = p[0];
  for (int32_t i = 1; i <= n; ++i) {
    PixelPoint next = p[3];
    if (i < n) {
      const double t = double(i) / n, u = 1.0 - t;
      const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
      next = {RoundToPixel(b0 * p[0].x + b1 * p[1].x + b2 * p[2].x + b3 * p[3].x),
              RoundToPixel(b0 * p[0].y + b1 * p[1].y + b2 * p[2].y + b3 * p[3].y)};
    }
    // Chords that round to no movement are skipped, except the first, so four equal points still
    // draw a dot.
    if (next == previous && i > 1) continue;
    touched = touched.united(DrawThickLine(surface, previous, next, colour, width, spans));
    previous = next;
  }
  return touched;
}

}  // namespace pict
