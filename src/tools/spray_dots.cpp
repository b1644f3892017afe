/*
 * Turns a counter and two words into a dot offset by rotating and multiplying them into one word,
 * which supplies both angle and radius. Nothing is remembered between calls, so the caller must
 * vary the inputs.
 */
#include "tools/spray_dots.h"

#include <bit>
#include <cmath>

namespace pict {
namespace {

constexpr uint32_t kMixConstant = 0x102B0;

}  // namespace

SprayOffset SprayDot(uint32_t counter, uint32_t w1, uint32_t w2, uint32_t spraySize) {
  const uint32_t a = w1 | 0x20u;
  uint32_t m = w2 | kMixConstant;
  uint32_t p = a * m;
  p = std::rotl(p, static_cast<int>(m % 32));
  m = (m & ~0xFFu) | ((m & 0xFFu) & ((counter >> 8) & 0xFFu));
  p = std::rotr(p, static_cast<int>((m & 0xFFu) % 32));
  p *= counter;
  m += counter;
  const uint64_t wide = static_cast<uint64_t>(p) * m;
  const uint32_t r = static_cast<uint32_t>(wide) ^ static_cast<uint32_t>(wide >> 32);
  const uint32_t v = r * kMixConstant;
  const double angle = static_cast<int32_t>(v);  // radians
  // Both terms are made signed before the subtraction: bits of 3 with spraySize 8 give -5, a dot
  // opposite the angle, where unsigned arithmetic would wrap.
  const double radius =
      static_cast<double>(static_cast<int32_t>((v >> 8) & 0xFu) - static_cast<int32_t>(spraySize));
  // nearbyint rounds halves to even in the default rounding mode.
  return {static_cast<int16_t>(std::nearbyint(radius * std::cos(angle))),
          static_cast<int16_t>(std::nearbyint(radius * std::sin(angle)))};
}

}  // namespace pict
