#pragma once
// Expands the run-length coded pixels of a BMP file (RLE8 and RLE4) into 32-bit pixels.

#include <cstdint>
#include <span>

#include "core/bitmap32.h"
#include "formats/dib/bmp_layout.h"

namespace pict {

struct RlePicture {
  Bitmap32 pixels;
  bool damaged = false;  // the data ran out before the end-of-picture code and the last row
};

// Pixels the stream skips (by a delta, an early end of line or of the picture) stay black.
// Runs that reach past the end of a row are cut there and never wrap into the next row; the
// stream may end without its end-of-picture code once it has reached the last row.
RlePicture DecodeBmpRle(std::span<const uint8_t> bytes, const BmpLayout& layout);

}  // namespace pict
