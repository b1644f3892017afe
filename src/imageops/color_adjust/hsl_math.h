#pragma once
// The steps of the colour model, shared by the per-pixel conversions and by the table-driven
// passes of the preview, so that both compute every value with the same operations.

#include <cstdint>

#include "core/color.h"
#include "imageops/color_adjust/byte_rounding.h"

namespace pict::hsl_math {

inline constexpr long double kOneThird = 1.0L / 3;
inline constexpr long double kTwoThirds = 2.0L / 3;
inline constexpr long double kGreyHue = kTwoThirds;

enum class Top { Red, Green, Blue };

struct Extremes {
  int max = 0, min = 0;
  Top top = Top::Green;
};

// Blue holds the maximum over green on a tie, and red only when strictly greatest.
inline Extremes FindExtremes(int r, int g, int b) {
  Extremes e{g, b, Top::Green};
  if (b >= g) e = {b, g, Top::Blue};
  if (r > e.max) {
    e.max = r;
    e.top = Top::Red;
  } else if (r < e.min) {
    e.min = r;
  }
  return e;
}

inline long double Lightness(int max, int min) {
  return static_cast<long double>(max + min) / 510;
}

// For max > min.
inline long double Saturation(int max, int min, long double l) {
  const int d = max - min;
  return l < 0.5L ? static_cast<long double>(d) / (max + min)
                  : static_cast<long double>(d) / (510 - max - min);
}

// For max > min.
inline long double Hue(const Extremes& e, int r, int g, int b) {
  const int d = e.max - e.min;
  long double h = 0;
  switch (e.top) {
    case Top::Red:
      h = (static_cast<long double>(g - b) / d) / 6;
      break;
    case Top::Green:
      h = (2 + static_cast<long double>(b - r) / d) / 6;
      break;
    case Top::Blue:
      h = (4 + static_cast<long double>(r - g) / d) / 6;
      break;
  }
  return h < 0 ? h + 1 : h;
}

// The lowest and highest channel values (p, q) of a colour with saturation s > 0.
struct Bounds {
  long double p = 0, q = 0;
};

inline Bounds ChannelBounds(long double s, long double l) {
  const long double q = l < 0.5L ? l * (1 + s) : l + s - l * s;
  return {2 * l - q, q};
}

inline uint32_t GreyFromLightness(long double l) {
  const uint32_t grey = RoundToByte(255 * l);
  return MakePixel(grey, grey, grey);
}

inline long double HueChannel(const Bounds& b, long double t) {
  const long double sixT = 6 * t;
  if (sixT < 1) return b.p + (b.q - b.p) * sixT;
  if (2 * t < 1) return b.q;
  if (3 * t < 2) return b.p + (b.q - b.p) * (kTwoThirds - t) * 6;
  return b.p;
}

inline uint32_t PixelFromHue(long double h, const Bounds& b) {
  long double tRed = h + kOneThird;
  if (tRed >= 1) tRed -= 1;
  long double tBlue = tRed - kTwoThirds;
  if (tBlue < 0) tBlue += 1;
  return MakePixel(RoundToByte(255 * HueChannel(b, tRed)), RoundToByte(255 * HueChannel(b, h)),
                   RoundToByte(255 * HueChannel(b, tBlue)));
}

}  // namespace pict::hsl_math
