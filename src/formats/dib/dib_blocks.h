#pragma once
// The blocks that BMP, icon and cursor files share: the 40-byte info header and the palette of
// RGBQUAD entries.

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

// Entries 0 to count - 1 as blue, green, red, 0.
void WritePalette(ByteWriter& out, const PaletteTable& table, int count);

}  // namespace pict
