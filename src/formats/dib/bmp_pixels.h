#pragma once
// Unpacks the uncompressed pixel rows of a BMP file (1, 2, 4, 8, 16, 24 and 32 bits per pixel,
// rows padded to 32 bits, stored bottom-up or top-down) into 32-bit pixels.

#include <cstdint>
#include <span>

#include "core/bitmap32.h"
#include "core/result.h"
#include "formats/dib/bmp_layout.h"

namespace pict {

// Whether a DIB of `dibBytes` bytes holds every row of an uncompressed picture (the last row
// may lack its padding).
bool BmpRowsFit(uint64_t dibBytes, const BmpLayout& layout);

// Refuses, as `wording` says, rows that end before the last pixel (the last row may lack its
// padding).
Result<Bitmap32> DecodeBmpRows(std::span<const uint8_t> bytes, const BmpLayout& layout,
                               const DibWording& wording);

}  // namespace pict
