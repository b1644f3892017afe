#include "raster/canvas_line.h"

#include <algorithm>
#include <cstdlib>

#include "raster/wide_int.h"

namespace pict {

using raster_detail::CeilDiv;
using raster_detail::Int128;

namespace {

// One axis-independent view of the line: the major axis runs `major` steps, the minor one
// `minor` (minor <= major). Positions are (start + sign * k) along each axis.
struct Axes {
  int64_t majorStart, minorStart;
  int32_t majorSign, minorSign;
  int64_t major, minor;
  int64_t majorLimit, minorLimit;  // the surface's extent along each axis
};

// The minor offset after k steps.
int64_t MinorAt(const Axes& l, int64_t k) {
  if (l.major == 0) return 0;
  return static_cast<int64_t>((Int128{2} * l.minor * k + l.major) / (Int128{2} * l.major));
}

// The offsets, from lo to hi inclusive, that put start + sign * offset in [0, limit).
void StepsInside(int64_t start, int32_t sign, int64_t limit, int64_t& lo, int64_t& hi) {
  if (sign > 0) {
    lo = -start;
    hi = limit - 1 - start;
  } else {
    lo = start - (limit - 1);
    hi = start;
  }
}

}  // namespace

CanvasLineWalk ClipCanvasLine(int32_t width, int32_t height, PixelPoint a, PixelPoint b) {
  CanvasLineWalk walk;
  if (width <= 0 || height <= 0) return walk;
  const int64_t dx = std::abs(int64_t{b.x} - a.x);
  const int64_t dy = std::abs(int64_t{b.y} - a.y);
  const int32_t sx = b.x >= a.x ? 1 : -1;
  const int32_t sy = b.y >= a.y ? 1 : -1;
  const bool xMajor = dy <= dx;
  const Axes l = xMajor ? Axes{a.x, a.y, sx, sy, dx, dy, width, height}
                        : Axes{a.y, a.x, sy, sx, dy, dx, height, width};

  // Steps inside along the major axis.
  int64_t lo = 0, hi = 0;
  StepsInside(l.majorStart, l.majorSign, l.majorLimit, lo, hi);
  Int128 kLo = std::max<int64_t>(0, lo);
  Int128 kHi = std::min<int64_t>(l.major, hi);
  // Steps whose minor offset m lies inside; m(k) never decreases, so they form one range.
  StepsInside(l.minorStart, l.minorSign, l.minorLimit, lo, hi);
  if (l.minor == 0) {
    if (lo > 0 || hi < 0) return walk;
  } else {
    // m(k) >= lo  <=>  k >= (2 * major * lo - major) / (2 * minor)
    // m(k) <= hi  <=>  k <  (2 * major * (hi + 1) - major) / (2 * minor)
    const Int128 twoMinor = Int128{2} * l.minor;
    kLo = std::max(kLo, CeilDiv(Int128{2} * l.major * lo - l.major, twoMinor));
    kHi = std::min(kHi, CeilDiv(Int128{2} * l.major * (Int128{hi} + 1) - l.major, twoMinor) - 1);
  }
  if (kLo > kHi) return walk;
  const int64_t first = static_cast<int64_t>(kLo);
  const int64_t last = static_cast<int64_t>(kHi);

  const int64_t m0 = MinorAt(l, first);
  const int64_t m1 = MinorAt(l, last);
  const Int128 num = Int128{2} * l.minor * first + l.major;
  const int64_t remainder = l.major == 0 ? 0 : static_cast<int64_t>(num % (Int128{2} * l.major));
  const int64_t majorFirst = l.majorStart + l.majorSign * first;
  const int64_t minorFirst = l.minorStart + l.minorSign * m0;
  const int64_t majorLast = l.majorStart + l.majorSign * last;
  const int64_t minorLast = l.minorStart + l.minorSign * m1;

  walk.count = last - first + 1;
  walk.error = remainder + 2 * l.minor - 2 * l.major;
  walk.stepMajor = 2 * l.minor;
  walk.stepBoth = 2 * (l.minor - l.major);
  const int64_t x0 = xMajor ? majorFirst : minorFirst;
  const int64_t y0 = xMajor ? minorFirst : majorFirst;
  const int64_t x1 = xMajor ? majorLast : minorLast;
  const int64_t y1 = xMajor ? minorLast : majorLast;
  walk.x = static_cast<int32_t>(x0);
  walk.y = static_cast<int32_t>(y0);
  if (xMajor) {
    walk.majorX = sx;
    walk.minorY = sy;
  } else {
    walk.majorY = sy;
    walk.minorX = sx;
  }
  walk.touched = {static_cast<int32_t>(std::min(x0, x1)), static_cast<int32_t>(std::min(y0, y1)),
                  static_cast<int32_t>(std::max(x0, x1) + 1),
                  static_cast<int32_t>(std::max(y0, y1) + 1)};
  return walk;
}

PixelRect CanvasLine(Bitmap32& surface, PixelPoint a, PixelPoint b, PixelWord colour,
                     TouchedSpans* spans) {
  return TraceCanvasLine(surface.width, surface.height, a, b, [&](int32_t x, int32_t y) {
    surface.at(x, y) = colour;
    if (spans) spans->add(y, x, x + 1);
  });
}

}  // namespace pict
