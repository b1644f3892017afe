/*
 * Computes channel values in long double and leaves the final rounding and clamping to
 * RoundToByte.
 */
#include "imageops/color_adjust/channel_rules.h"

#include <cmath>

#include "imageops/color_adjust/byte_rounding.h"

namespace pict {

uint8_t ScaleLevel(uint8_t n, long double k) {
  if (k < 1) return RoundToByte(n * k);
  // The increment is rounded before it is added: n = 100 and k = 1.5 give 77.5, then 78, so 178.
  if (k > 1) return RoundToByte(n + std::nearbyint((255 - n) * (k - 1)));
  return n;
}

uint8_t StretchContrast(uint8_t n, long double k) {
  const long double f = k < 1 ? k : 255 / (254 * (2 - k) + 1);
  return RoundToByte((n - 127.5L) * f + 127.5L);
}

std::array<uint8_t, 256> GammaTable(long double g) {
  const long double e = 1 / g;
  std::array<uint8_t, 256> table{};
  long double x = 0;
  // Starting at entry 1 keeps log2 away from 0.
  for (size_t i = 1; i < table.size(); ++i) {
    x += 1.0L / 255;
    table[i] = RoundToByte(255 * std::exp2(e * std::log2(x)));
  }
  return table;
}

}  // namespace pict
