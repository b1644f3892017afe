#pragma once
// Single pixels of a surface, as the drawing primitives set and read them: positions outside
// the bitmap are ignored, never written.

#include <cstdint>

#include "core/bitmap32.h"
#include "raster/changed_region.h"

namespace pict {

// Sets (x, y) to `color` when it lies inside `surface` and adds it to `changed`; false when it
// lies outside.
bool SetPixel(Bitmap32& surface, int32_t x, int32_t y, PixelWord color, ChangedRegion& changed);

}  // namespace pict
