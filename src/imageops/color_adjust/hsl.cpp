#include "imageops/color_adjust/hsl.h"

#include "imageops/color_adjust/byte_rounding.h"

namespace pict {
namespace {

constexpr long double kOneThird = 1.0L / 3;
constexpr long double kTwoThirds = 2.0L / 3;

long double HueChannel(long double p, long double q, long double t) {
  const long double sixT = 6 * t;
  if (sixT < 1) return p + (q - p) * sixT;
  if (2 * t < 1) return q;
  if (3 * t < 2) return p + (q - p) * (kTwoThirds - t) * 6;
  return p;
}

}  // namespace

Hsl RgbToHsl(PixelWord pixel) {
  const int r = static_cast<int>(RedOf(pixel));
  const int g = static_cast<int>(GreenOf(pixel));
  const int b = static_cast<int>(BlueOf(pixel));
  enum class Top { Red, Green, Blue };
  int max = g, min = b;
  Top top = Top::Green;
  if (b >= g) {
    max = b;
    min = g;
    top = Top::Blue;
  }
  if (r > max) {
    max = r;
    top = Top::Red;
  } else if (r < min) {
    min = r;
  }

  Hsl c;
  c.l = static_cast<long double>(max + min) / 510;
  if (max == min) {
    c.h = kTwoThirds;
    return c;
  }
  const int d = max - min;
  c.s = c.l < 0.5L ? static_cast<long double>(d) / (max + min)
                   : static_cast<long double>(d) / (510 - max - min);
  switch (top) {
    case Top::Red:
      c.h = (static_cast<long double>(g - b) / d) / 6;
      break;
    case Top::Green:
      c.h = (2 + static_cast<long double>(b - r) / d) / 6;
      break;
    case Top::Blue:
      c.h = (4 + static_cast<long double>(r - g) / d) / 6;
      break;
  }
  if (c.h < 0) c.h += 1;
  return c;
}

PixelWord HslToRgb(const Hsl& c) {
  if (c.s == 0) {
    const uint32_t grey = RoundToByte(255 * c.l);
    return MakePixel(grey, grey, grey);
  }
  const long double q = c.l < 0.5L ? c.l * (1 + c.s) : c.l + c.s - c.l * c.s;
  const long double p = 2 * c.l - q;
  long double tRed = c.h + kOneThird;
  if (tRed >= 1) tRed -= 1;
  long double tBlue = tRed - kTwoThirds;
  if (tBlue < 0) tBlue += 1;
  return MakePixel(RoundToByte(255 * HueChannel(p, q, tRed)),
                   RoundToByte(255 * HueChannel(p, q, c.h)),
                   RoundToByte(255 * HueChannel(p, q, tBlue)));
}

}  // namespace pict
