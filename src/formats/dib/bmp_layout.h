#pragma once
// The headers of a BMP file reduced to what decoding needs: the size, the row order, how the
// pixels are coded, the colour masks or palette, and where the pixel data start. Every field
// has been checked against the file, so the decoders that follow only stay inside it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/result.h"

namespace pict {

enum class BmpCoding { Indexed, Rgb24, Masked, Rle8, Rle4 };

// One colour channel of a 16- or 32-bit pixel: its bits, their position and largest value.
struct BmpChannel {
  uint32_t mask = 0;
  uint32_t shift = 0;
  uint32_t maximum = 0;  // 0 for an absent channel, which reads as 0
};

struct BmpLayout {
  int32_t width = 0;
  int32_t height = 0;  // always positive; topDown tells the row order
  bool topDown = false;
  uint16_t bitCount = 0;  // as the file states it
  BmpCoding coding = BmpCoding::Indexed;
  std::array<BmpChannel, 3> channels{};  // red, green, blue for BmpCoding::Masked
  // Entries the file does not supply stay black, so out-of-range indices show black.
  std::array<uint32_t, 256> palette{};
  size_t pixelOffset = 0;
};

// Reads and checks the file header, the info header (OS/2 core and 2.x headers, the 40-byte
// header, V2 to V5), the colour masks and the palette. Checks the picture size against the
// program's limits.
Result<BmpLayout> ReadBmpLayout(std::span<const uint8_t> bytes);

}  // namespace pict
