#pragma once
// YuvToRgb in double for values known to within a bound of the reference's, settled only when
// every channel rounds the same at both ends of its interval. The rotation's fast path feeds it
// its sums with their bounds; the write-back feeds it the cells themselves, which are exact.
// Like the reference, it relies on the default floating-point environment: rounding to
// nearest, subnormals kept.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/color.h"
#include "imageops/float_image/yuv.h"

namespace pict::fast {

// RoundToChannel in double: the same round-to-nearest-even and clamp, on any value below 2^51.
[[gnu::always_inline]] inline uint32_t RoundToChannel(double value) {
  if (!(value > -1.0)) return 0;
  if (value > 256.0) return 255;
  constexpr double kShift = 0x1.8p52;
  const int rounded = static_cast<int>((value + kShift) - kShift);
  return static_cast<uint32_t>(std::clamp(rounded, 0, 255));
}

// The conversion of YuvToRgb on the vertical sums y, u, v, each within its bound e* of the
// reference's. The coefficients are the same single-precision constants, so the channels differ
// only by the propagated bounds plus the roundings of both sides: five in double and five in
// long double for green, two for red and blue, and two more to form value -+ bound, all below
// 2^-50 of the magnitudes. We take 2^-48, and gives true only when every channel rounds to the
// same integer at both ends of its interval.
[[gnu::always_inline]] inline bool YuvToRgbWithin(double y, double u, double v, double ey,
                                                  double eu, double ev, PixelWord& out) {
  constexpr double kSlack = 0x1p-48;
  const double r = y + double{yuv::kRedFromV} * v;
  const double b = y + double{yuv::kBlueFromU} * u;
  const double g = double{yuv::kGreenFromRest} *
                   ((y - double{yuv::kBlueWeight} * b) - double{yuv::kRedWeight} * r);
  const double ay = std::abs(y);
  const double er =
      (ey + yuv::kRedFromV * ev + kSlack * (ay + yuv::kRedFromV * std::abs(v))) * (1 + kSlack);
  const double eb =
      (ey + yuv::kBlueFromU * eu + kSlack * (ay + yuv::kBlueFromU * std::abs(u))) * (1 + kSlack);
  const double eg =
      yuv::kGreenFromRest *
      (ey + yuv::kBlueWeight * eb + yuv::kRedWeight * er +
       kSlack * (ay + yuv::kBlueWeight * std::abs(b) + yuv::kRedWeight * std::abs(r))) *
      (1 + kSlack);
  const uint32_t red = RoundToChannel(r - er);
  const uint32_t green = RoundToChannel(g - eg);
  const uint32_t blue = RoundToChannel(b - eb);
  if (red != RoundToChannel(r + er) || green != RoundToChannel(g + eg) ||
      blue != RoundToChannel(b + eb)) {
    return false;
  }
  out = MakePixel(red, green, blue);
  return true;
}

}  // namespace pict::fast
