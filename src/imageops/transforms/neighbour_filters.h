#pragma once
// The two effects that compare each pixel with its neighbours. Both treat the three colour
// bytes alike (blue, green and red), leave each pixel's transparency as it was, and visit
// memory rows from the first (the bottom of the picture) to the last, each from left to right,
// writing in place. Every neighbour read lies later in that order, so the result is the filter
// of the picture as it was.
// Past the last column or the last memory row the pixel itself stands in for its neighbour.

#include "core/bitmap32.h"

namespace pict {

// A Roberts cross: with a = (x, r), b = (x + 1, r + 1), u = (x + 1, r), v = (x, r + 1), each
// colour byte becomes sqrt((a - b)^2 + (u - v)^2) rounded half to even, capped at 255.
void DetectEdges(Bitmap32& image);

// Each colour byte becomes b - a + 128 clamped to 0..255; the top byte stays, so an opaque
// picture stays opaque.
void Emboss(Bitmap32& image);

}  // namespace pict
