#pragma once
// The colour conversions of the working image. The coefficients are single-precision constants;
// the arithmetic runs in 80-bit extended precision and only the stored cells are single
// precision. These sit in the header because every per-pixel loop of the resampling operations
// calls them.

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/color.h"
#include "imageops/float_image/float_image.h"

namespace pict {

namespace yuv {
constexpr float kRedWeight = 0.299f;
constexpr float kGreenWeight = 0.587f;
constexpr float kBlueWeight = 0.114f;
constexpr float kUScale = 0.492f;
constexpr float kVScale = 0.877f;
// The reverse scales: the single-precision reciprocals of 0.877, 0.587 and 0.492.
constexpr float kRedFromV = 1.1402509f;
constexpr float kGreenFromRest = 1.7035775f;
constexpr float kBlueFromU = 2.0325203f;

// Adding and taking away 1.5 * 2^(p - 1), with p the digits of the long double mantissa,
// rounds any smaller value to a whole number in the current rounding mode (ties to even by
// default), with two additions instead of a library call.
constexpr long double kRoundingShift =
    1.5L * static_cast<long double>(uint64_t{1} << (std::numeric_limits<long double>::digits - 1));

// Rounds to the nearest integer, ties to even, and clamps to 0 .. 255. Anything below -1 or
// above 256 lands on the same clamped value, so the range is cut first; a NaN becomes 0.
inline uint32_t RoundToChannel(long double value) {
  if (!(value > -1.0L)) return 0;
  if (value > 256.0L) return 255;
  const long double whole = (value + kRoundingShift) - kRoundingShift;
  const int rounded = static_cast<int>(static_cast<double>(whole));
  if (rounded <= 0) return 0;
  if (rounded >= 255) return 255;
  return static_cast<uint32_t>(rounded);
}
}  // namespace yuv

inline YuvCell RgbToYuv(PixelWord pixel) {
  const long double r = RedOf(pixel);
  const long double g = GreenOf(pixel);
  const long double b = BlueOf(pixel);
  const long double y = yuv::kRedWeight * r + yuv::kBlueWeight * b + yuv::kGreenWeight * g;
  const long double u = yuv::kUScale * (b - y);
  const long double v = yuv::kVScale * (r - y);
  return {static_cast<float>(y), static_cast<float>(u), static_cast<float>(v)};
}

inline PixelWord YuvToRgb(long double y, long double u, long double v) {
  const long double r = y + yuv::kRedFromV * v;
  const long double b = y + yuv::kBlueFromU * u;
  const long double g = yuv::kGreenFromRest * ((y - yuv::kBlueWeight * b) - yuv::kRedWeight * r);
  return MakePixel(yuv::RoundToChannel(r), yuv::RoundToChannel(g), yuv::RoundToChannel(b));
}

inline PixelWord YuvToRgb(const YuvCell& c) {
  return YuvToRgb(c.y, c.u, c.v);
}

}  // namespace pict
