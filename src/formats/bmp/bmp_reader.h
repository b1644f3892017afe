#pragma once
// Our own BMP reader: every pixel size from 1 to 32 bits, RLE4 and RLE8, colour masks, both
// row orders, and the OS/2 and Windows header versions.

#include <cstdint>
#include <span>

#include "core/bitmap32.h"
#include "core/result.h"

namespace pict {

struct BmpPicture {
  Bitmap32 pixels;
  uint16_t bitCount = 0;  // the file's own bits per pixel, as the status bar shows it
  bool damaged = false;   // run-length data cut short: the missing rows stay black
};

// Decodes a whole BMP file. Palette indices beyond the file's colour table show black; the
// alpha byte of every output pixel is 0 whatever the file stores there.
Result<BmpPicture> DecodeBmp(std::span<const uint8_t> bytes);

}  // namespace pict
