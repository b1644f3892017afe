#pragma once
// The blocks that BMP, icon and cursor files share: the 40-byte info header, the palette of
// RGBQUAD entries, and the 124-byte version 5 header of a BMP file with alpha.

#include <cstdint>

#include "core/bitmap_header.h"
#include "core/byte_writer.h"
#include "formats/palette/palette.h"

namespace pict {

constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kRgbQuadSize = 4;
static_assert(sizeof(BitmapInfoHeader) == kInfoHeaderSize, "every field is written, none skipped");

// The info header field by field, little-endian, in file order.
void WriteInfoHeader(ByteWriter& out, const BitmapInfoHeader& header);

constexpr uint32_t kV5HeaderSize = 124;
// The masks of 32-bit pixels stored as blue, green, red and alpha bytes.
constexpr uint32_t kV5RedMask = 0x00FF0000u;
constexpr uint32_t kV5GreenMask = 0x0000FF00u;
constexpr uint32_t kV5BlueMask = 0x000000FFu;
constexpr uint32_t kV5AlphaMask = 0xFF000000u;
constexpr uint32_t kV5LcsSrgb = 0x73524742u;  // 'sRGB'
constexpr uint32_t kV5LcsGmImages = 4u;       // perceptual rendering intent

// The version 5 header of a 32-bit picture with an alpha channel: `header`'s fields, with
// biSize and biCompression made those of the version 5 form (BI_BITFIELDS), followed by the
// four masks above and the sRGB colour space, as other programs that keep alpha in a BMP file
// write it.
void WriteV5AlphaHeader(ByteWriter& out, BitmapInfoHeader header);

// Entries 0 to count - 1 as blue, green, red, 0.
void WritePalette(ByteWriter& out, const PaletteTable& table, int count);

}  // namespace pict
