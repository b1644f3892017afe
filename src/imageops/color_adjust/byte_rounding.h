#pragma once
// Forming an 8-bit channel from an extended-precision result: round half to even, then clamp.

#include <cstdint>
#include <limits>

namespace pict {

// Rounds half to even under the default rounding mode and clamps to 0..255; NaN gives 0.
// Clamping first gives the same byte. This runs several times per pixel in the colour preview,
// so it avoids the library's rounding calls and the x87 control-word switch that a direct
// conversion of a long double costs: adding and taking away the power of two whose unit in the
// last place is 1 rounds x by the addition itself, and the exact integer then converts through
// double.
inline uint8_t RoundToByte(long double x) {
  constexpr long double kIntegerUlpBias = 1 / std::numeric_limits<long double>::epsilon();
  if (!(x > 0)) return 0;
  if (x >= 255) return 255;
  const long double rounded = (x + kIntegerUlpBias) - kIntegerUlpBias;
  return static_cast<uint8_t>(static_cast<double>(rounded));
}

}  // namespace pict
