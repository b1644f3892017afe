#pragma once
// The rotation's fast path, one per instruction set. Each forms the weights of both axes, the 18
// row sums and the three vertical sums in double with the bounds of fast_weights.cpp and gives
// false, leaving `out` alone, unless every rounding the reference makes is settled by the bounds:
// then `out` is the pixel the reference gives, bit for bit. Like the reference, they rely on the
// default floating-point environment: rounding to nearest, subnormals kept.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/color.h"
#include "imageops/float_image/float_image.h"
#include "imageops/float_image/yuv.h"
#include "imageops/rotate/fast_weights.h"

namespace pict {

// `window` is the cell of tap (ix - 2, iy - 2); cell rows are `stride` cells apart.
using FastKernel = bool (*)(const YuvCell* window, size_t stride, const AxisOffset& x,
                            const AxisOffset& y, double boundScale, PixelWord& out);

bool PlainKernel(const YuvCell* window, size_t stride, const AxisOffset& x, const AxisOffset& y,
                 double boundScale, PixelWord& out);
bool Avx2Kernel(const YuvCell* window, size_t stride, const AxisOffset& x, const AxisOffset& y,
                double boundScale, PixelWord& out);

namespace fast {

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

}  // namespace fast
}  // namespace pict
