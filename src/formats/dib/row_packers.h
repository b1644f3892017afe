#pragma once
// Packing of 32-bit pixel rows into the rows of a device-independent bitmap. Rows keep the
// source's bottom-up order, and every destination row is padded with zero bytes to a multiple
// of 4 bytes. The indexed packers take each pixel's index from the lookup palette.
//
// Each packer writes every byte of min(height, rows the source holds, rows the destination
// holds) rows, padding included; the source and the destination must not overlap.

#include <cstddef>
#include <cstdint>
#include <span>

#include "formats/palette/palette.h"

namespace pict {

// Bytes in one packed row of `width` pixels at 1, 4, 8, 24 or 32 bits per pixel.
constexpr size_t PackedRowBytes(int32_t width, int bitsPerPixel) {
  return (static_cast<size_t>(width) * static_cast<size_t>(bitsPerPixel) + 31) / 32 * 4;
}

// Blue, green, red bytes per pixel.
void PackRows24(int32_t width, int32_t height, std::span<const uint32_t> source,
                std::span<uint8_t> destination);
// Blue, green, red and alpha bytes per pixel, the alpha being 255 minus the word's top byte.
void PackRows32WithAlpha(int32_t width, int32_t height, std::span<const uint32_t> source,
                         std::span<uint8_t> destination);
// One index byte per pixel.
void PackRows8(int32_t width, int32_t height, std::span<const uint32_t> source,
               const LookupPalette& lookup, std::span<uint8_t> destination);
// Two pixels per byte, the left one in the high nibble; an odd last pixel leaves the low nibble 0.
// Indices above 15 keep only their low nibble.
void PackRows4(int32_t width, int32_t height, std::span<const uint32_t> source,
               const LookupPalette& lookup, std::span<uint8_t> destination);
// Eight pixels per byte, the left one in the most significant bit; unused low bits are 0.
// Indices above 1 keep only their lowest bit.
void PackRows1(int32_t width, int32_t height, std::span<const uint32_t> source,
               const LookupPalette& lookup, std::span<uint8_t> destination);

}  // namespace pict
