#pragma once
// The pixel line of the line, brush and free-form tools. From (x0, y0), n points are visited,
// n being one more than the larger of |x1 - x0| and |y1 - y0|; the error term starts at
// 2 * minor - major and each step adds 2 * minor (major axis only) while it is negative, else
// 2 * (minor - major) (both axes). Points outside the surface are skipped.
//
// The walk is clipped before it starts: the position after k steps has the closed form
// minor(k) = floor((2 * minor * k + major) / (2 * major)), so the first and last steps inside the
// surface are found by division and only those are walked. A line from far outside costs what
// it draws, and every pixel is the one the plain walk would set.

#include <cstdint>

#include "core/bitmap32.h"
#include "core/pixel_rect.h"
#include "core/touched_spans.h"

namespace pict {

// Where the clipped walk starts and how it steps; count 0 when no point is inside.
struct CanvasLineWalk {
  int32_t x = 0, y = 0;            // the first point inside the surface
  int64_t error = 0;               // the error term at that point
  int64_t count = 0;               // points to visit, all inside the surface
  int32_t majorX = 0, majorY = 0;  // the step along the major axis
  int32_t minorX = 0, minorY = 0;  // the extra step when the error is not negative
  int64_t stepMajor = 0;           // added to the error on a major-only step
  int64_t stepBoth = 0;            // added on a diagonal step
  PixelRect touched;               // the box of the visited points
};

CanvasLineWalk ClipCanvasLine(int32_t width, int32_t height, PixelPoint a, PixelPoint b);

// Calls plot(x, y) for each point of the line inside a width x height surface, in order from a
// towards b. Returns the box of those points. For tools whose colour depends on the pixel.
template <class Plot>
PixelRect TraceCanvasLine(int32_t width, int32_t height, PixelPoint a, PixelPoint b, Plot&& plot) {
  const CanvasLineWalk w = ClipCanvasLine(width, height, a, b);
  int32_t x = w.x, y = w.y;
  int64_t e = w.error;
  for (int64_t i = 0; i < w.count; ++i) {
    plot(x, y);
    x += w.majorX;
    y += w.majorY;
    if (e < 0) {
      e += w.stepMajor;
    } else {
      e += w.stepBoth;
      x += w.minorX;
      y += w.minorY;
    }
  }
  return w.touched;
}

// Sets the line's pixels to `colour`; returns the rectangle it touched, and appends the pixels
// to `spans` when given.
PixelRect CanvasLine(Bitmap32& surface, PixelPoint a, PixelPoint b, PixelWord colour,
                     TouchedSpans* spans = nullptr);

}  // namespace pict
