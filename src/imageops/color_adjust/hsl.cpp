/*
 * Converts pixels to HSL and back by chaining the hsl_math steps, with greys taking a short branch
 * in both directions.
 */
#include "imageops/color_adjust/hsl.h"

#include "imageops/color_adjust/hsl_math.h"

namespace pict {

using namespace hsl_math;

Hsl RgbToHsl(PixelWord pixel) {
  const int r = static_cast<int>(RedOf(pixel));
  const int g = static_cast<int>(GreenOf(pixel));
  const int b = static_cast<int>(BlueOf(pixel));
  const Extremes e = FindExtremes(r, g, b);
  Hsl c;
  c.l = Lightness(e.max, e.min);
  // Equal extremes would make Hue divide by zero; s stays 0, which later sends HslToRgb down its
  // grey branch.
  if (e.max == e.min) {
    c.h = kGreyHue;
    return c;
  }
  c.s = Saturation(e.max, e.min, c.l);
  c.h = Hue(e, r, g, b);
  return c;
}

PixelWord HslToRgb(const Hsl& c) {
  if (c.s == 0) return GreyFromLightness(c.l);
  return PixelFromHue(c.h, ChannelBounds(c.s, c.l));
}

}  // namespace pict
