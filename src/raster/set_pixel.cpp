/*
 * Checks the bounds first, so a rejected position leaves both the surface and `changed` untouched.
 */
#include "raster/set_pixel.h"

namespace pict {

bool SetPixel(Bitmap32& surface, int32_t x, int32_t y, PixelWord color, ChangedRegion& changed) {
  if (!surface.contains(x, y)) return false;
  surface.at(x, y) = color;
  changed.add(x, y);
  return true;
}

}  // namespace pict
