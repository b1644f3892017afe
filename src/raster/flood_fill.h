#pragma once
// Surface flood fill: every pixel of `target` connected to the seed through left, right, upper
// and lower neighbours of `target` becomes `fill`. Diagonal neighbours do not connect, so a
// one-pixel diagonal line of another colour holds the fill back.
//
// The fill works span by span with its own heap stack of pending runs (never recursion), so any
// picture fills without growing the thread's stack: each popped run is scanned once on the row
// it names, every seed-coloured run found there is filled and pushed onwards in the same
// direction, and only the parts of it that stick out beyond its parent run are pushed back
// towards the parent's row. Each pixel is read about once.

#include <cstdint>

#include "core/bitmap32.h"
#include "core/pixel_rect.h"

namespace pict {

// Nothing changes when the seed lies off the surface, when its pixel is not `target`, or when
// `fill` equals `target`; the rectangle returned is then empty.
PixelRect FloodFillSurface(Bitmap32& surface, PixelPoint seed, PixelWord target, PixelWord fill);

}  // namespace pict
