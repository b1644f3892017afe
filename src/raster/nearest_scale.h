#pragma once
// A picture scaled by taking, for each target pixel, the source pixel under its centre: cheap
// enough to run at every step of a drag, where the exact resample runs once at the end.

#include "core/bitmap32.h"

namespace pict {

// Fills all of `to` (whose size is the target's) from `from`.
void ScaleNearest(const Bitmap32& from, Bitmap32& to);

}  // namespace pict
