#pragma once
// Effects that change each pixel on its own, in place.

#include <cstdint>

#include "core/bitmap32.h"

namespace pict {

// Grey of the rounded mean: s = red + green + blue, grey = s div 3, plus 1 when s mod 3 is 2.
void GreyscaleAverage(Bitmap32& image);

// Grey of the luma 0.299 red + 0.587 green + 0.114 blue in units of 1/65536, rounded up from
// a half. Both greyscales keep the top byte (the transparency).
void GreyscaleLuma(Bitmap32& image);

// Red, green and blue become 255 minus themselves; the top byte stays.
void Negative(Bitmap32& image);

// Which old channel each new channel takes. The top byte stays.
enum class ChannelOrder {
  Rbg,  // exchange green and blue
  Grb,  // exchange red and green
  Gbr,  // red := green, green := blue, blue := red
  Bgr,  // exchange red and blue
  Brg,  // red := blue, green := red, blue := green
};
void SwitchChannels(Bitmap32& image, ChannelOrder order);

}  // namespace pict
