#pragma once
// One cubic Bezier segment from p[0] to p[3], pulled towards p[1] and p[2], drawn with a pen of
// width 1 to 5 and no fill.
//
// Flattening: the curve is cut into n chords at equal steps of its parameter, with n from
// Wang's bound, ceil(sqrt(3 * M)) where M is the larger length of the two second differences
// p0 - 2 p1 + p2 and p1 - 2 p2 + p3; no chord then strays more than a quarter of a pixel from
// the curve. The chord ends are rounded to the nearest pixel (halves up) and joined by thick
// lines, so the curve starts and ends exactly on p[0] and p[3] and a curve whose points lie on
// one line is drawn straight. n is at most 4096, enough for curves far larger than any surface.

#include <array>
#include <cstdint>

#include "core/bitmap32.h"
#include "core/pixel_rect.h"
#include "core/touched_spans.h"

namespace pict {

using BezierPoints = std::array<PixelPoint, 4>;

// The number of chords the curve is flattened into.
int32_t BezierChordCount(const BezierPoints& p);

PixelRect DrawBezier(Bitmap32& surface, const BezierPoints& p, PixelWord colour, int32_t width,
                     TouchedSpans* spans = nullptr);

}  // namespace pict
