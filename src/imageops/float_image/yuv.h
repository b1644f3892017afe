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

// The forward coefficients as whole numbers of their last places: 0.299f is 2^-25 kRedUnits,
// 0.114f is 2^-27 kBlueUnits, 0.587f is 2^-24 kGreenUnits, 0.492f is 2^-25 kUUnits and
// 0.877f is 2^-24 kVUnits.
constexpr int64_t kRedUnits = static_cast<int64_t>(kRedWeight * 0x1p25f);
constexpr int64_t kBlueUnits = static_cast<int64_t>(kBlueWeight * 0x1p27f);
constexpr int64_t kGreenUnits = static_cast<int64_t>(kGreenWeight * 0x1p24f);
constexpr int64_t kUUnits = static_cast<int64_t>(kUScale * 0x1p25f);
constexpr int64_t kVUnits = static_cast<int64_t>(kVScale * 0x1p24f);
static_assert(static_cast<float>(kRedUnits) == kRedWeight * 0x1p25f &&
                  static_cast<float>(kBlueUnits) == kBlueWeight * 0x1p27f &&
                  static_cast<float>(kGreenUnits) == kGreenWeight * 0x1p24f &&
                  static_cast<float>(kUUnits) == kUScale * 0x1p25f &&
                  static_cast<float>(kVUnits) == kVScale * 0x1p24f,
              "each coefficient is a whole number of the last place named");
}  // namespace yuv

// y = 0.299 r + 0.114 b + 0.587 g, u = 0.492 (b - y), v = 0.877 (r - y) with the
// single-precision coefficients, each cell the exact value rounded once to single precision.
// The sums and products are exact in whole numbers: y in units of 2^-27 needs at most 35
// digits, u and v (in units of 2^-52 and 2^-51) at most 60, so one conversion to float is the
// only rounding, as it is when the same steps run in extended precision.
inline YuvCell RgbToYuv(PixelWord pixel) {
  const int64_t r = RedOf(pixel);
  const int64_t g = GreenOf(pixel);
  const int64_t b = BlueOf(pixel);
  const int64_t y = 4 * yuv::kRedUnits * r + yuv::kBlueUnits * b + 8 * yuv::kGreenUnits * g;
  const int64_t u = yuv::kUUnits * (b * (int64_t{1} << 27) - y);
  const int64_t v = yuv::kVUnits * (r * (int64_t{1} << 27) - y);
  return {static_cast<float>(y) * 0x1p-27f, static_cast<float>(u) * 0x1p-52f,
          static_cast<float>(v) * 0x1p-51f};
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
