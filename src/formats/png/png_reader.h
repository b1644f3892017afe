#pragma once
// The PNG reader, built on libspng: every colour type and bit depth, interlaced or not, with
// transparency from an alpha channel or a tRNS chunk composed over a background colour.

#include <cstdint>
#include <span>

#include "core/bitmap32.h"
#include "core/color.h"
#include "core/result.h"

namespace pict {

struct DecodedPng {
  Bitmap32 pixels;
  uint16_t bitsPerPixel = 0;  // the file's bit depth times its channels: 8 for a palette
};

// Decodes a whole PNG file to 0x00RRGGBB pixels. Transparent and translucent pixels are
// composed over `background`; 16-bit samples are rounded to 8 bits; gamma and colour-space
// chunks are ignored. The size is checked against the program's limits before any pixel
// memory is allocated.
Result<DecodedPng> DecodePng(std::span<const uint8_t> bytes, PixelWord background);

}  // namespace pict
