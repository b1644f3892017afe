/*
 * Mixes a counter and two words into one 32-bit value, then reads that value twice: as an angle in
 * radians and, through bits 8 to 11, as a signed radius. It keeps no state, so equal inputs give
 * equal offsets.
 */
#include "tools/spray_dot.h"

#include <bit>
#include <cmath>

namespace pict {
namespace {

constexpr uint32_t kMultiplierBits = 0x102B0;

int16_t Rounded(double v) {
  // The default rounding mode: to nearest, halves to even.
  return static_cast<int16_t>(std::nearbyint(v));
}

uint32_t DotWord(uint32_t b, uint32_t w1, uint32_t w2) {
  const uint32_t a = w1 | 0x20;
  uint32_t m = w2 | kMultiplierBits;
  uint32_t p = a * m;
  p = std::rotl(p, static_cast<int>(m % 32));
  m = (m & ~0xFFu) | ((m & 0xFF) & ((b >> 8) & 0xFF));
  p = std::rotr(p, static_cast<int>((m & 0xFF) % 32));
  // A zero b makes p and the final word 0, which SprayDot turns into the offset (-spraySize, 0).
  p = p * b;
  m = m + b;
  const uint64_t product = uint64_t{p} * m;
  const uint32_t r = static_cast<uint32_t>(product) ^ static_cast<uint32_t>(product >> 32);
  return r * kMultiplierBits;
}

}  // namespace

SprayOffset SprayDot(uint32_t b, uint32_t w1, uint32_t w2, uint32_t spraySize) {
  const uint32_t v = DotWord(b, w1, w2);
  const double angle = static_cast<double>(static_cast<int32_t>(v));
  const int32_t rho = static_cast<int32_t>((v >> 8) & 0xF) - static_cast<int32_t>(spraySize);
  return {Rounded(rho * std::cos(angle)), Rounded(rho * std::sin(angle)), v};
}

}  // namespace pict
