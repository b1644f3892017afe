#pragma once
// What a held Shift does to the point a shape is dragged to: a line keeps to the nearest
// multiple of 45 degrees, a box becomes a square. The constrained point is the one drawn and
// the one whose extent the status bar shows.

#include "core/pixel_rect.h"

namespace pict {

// The point on the horizontal, the vertical or a diagonal through `from` nearest the pointer's
// direction: within 22.5 degrees of an axis it keeps the axis, else it goes to the diagonal, as
// far along as the pointer's larger offset.
PixelPoint ConstrainTo45Degrees(PixelPoint from, PixelPoint to);

// The corner of the square box from `from` towards `to`, with the larger of the two offsets as
// its side, so the pointer stays on the square's edge.
PixelPoint ConstrainToSquare(PixelPoint from, PixelPoint to);

}  // namespace pict
