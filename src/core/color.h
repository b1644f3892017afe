#pragma once
// The two colour forms of the program. Pixels are words 0x00RRGGBB (in memory blue, green, red,
// 0); colours handed to drawing calls are ColorRef words 0x00BBGGRR. Converting between them
// exchanges the lowest and the third byte, so the same function serves both directions.

#include <cstdint>

namespace pict {

using PixelWord = uint32_t;
using ColorRef = uint32_t;

constexpr uint32_t kColorMask = 0x00FFFFFFu;

constexpr uint32_t SwapRedBlue(uint32_t word) {
  return (word & 0xFF00FF00u) | ((word & 0xFFu) << 16) | ((word >> 16) & 0xFFu);
}
constexpr PixelWord PixelFromColorRef(ColorRef c) { return SwapRedBlue(c); }
constexpr ColorRef ColorRefFromPixel(PixelWord p) { return SwapRedBlue(p); }

constexpr PixelWord MakePixel(uint32_t r, uint32_t g, uint32_t b) {
  return ((r & 0xFFu) << 16) | ((g & 0xFFu) << 8) | (b & 0xFFu);
}
constexpr ColorRef MakeColorRef(uint32_t r, uint32_t g, uint32_t b) {
  return ((b & 0xFFu) << 16) | ((g & 0xFFu) << 8) | (r & 0xFFu);
}
constexpr uint32_t RedOf(PixelWord p) { return (p >> 16) & 0xFFu; }
constexpr uint32_t GreenOf(PixelWord p) { return (p >> 8) & 0xFFu; }
constexpr uint32_t BlueOf(PixelWord p) { return p & 0xFFu; }

static_assert(PixelFromColorRef(0x004080FFu) == 0x00FF8040u);

}  // namespace pict
