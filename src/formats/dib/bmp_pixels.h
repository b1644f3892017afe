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

// What DecodeBmpRows refuses: rows that end before the last pixel.
Status CheckBmpRowsFit(std::span<const uint8_t> bytes, const BmpLayout& layout,
                       const DibWording& wording);

// Whether DecodeBmpRows decodes the rows, every pixel of them opaque: every coding but the
// run-length ones, which DecodeBmpRle decodes, and colour masks with an alpha mask.
bool BmpRowsAreOpaque(const BmpLayout& layout);

// Unpacks row `y` (counted from the top) of rows that CheckBmpRowsFit has checked into `out`,
// `layout.width` words, as DecodeBmpRows does.
void UnpackBmpRow(std::span<const uint8_t> bytes, const BmpLayout& layout, int32_t y,
                  std::span<uint32_t> out);

}  // namespace pict
