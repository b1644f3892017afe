#pragma once
// The hue, saturation and lightness model of the saturation and hue adjustments, in extended
// precision. Converting any colour there and back gives the same colour.

#include "core/color.h"

namespace pict {

struct Hsl {
  long double h = 0;  // [0, 1): 0 red, 1/3 green, 2/3 blue (also the hue of every grey)
  long double s = 0;  // [0, 1]
  long double l = 0;  // [0, 1]
};

// The channel holding the maximum picks the hue formula: red only when strictly greatest,
// blue over green on a tie.
Hsl RgbToHsl(PixelWord pixel);

// Channels are rounded half to even (and clamped, which values inside the model never need);
// the top byte is 0.
PixelWord HslToRgb(const Hsl& color);

}  // namespace pict
