#pragma once
// The blocks of a GIF89a file, one writer each, in the order they appear in a file. Every
// multi-byte field is little-endian.

#include <cstdint>
#include <span>

#include "core/byte_writer.h"
#include "formats/gif/index_image.h"
#include "formats/palette/palette.h"

namespace pict {

// Logical screen packed fields.
constexpr uint8_t kScreenNoGlobalTable = 0x70;  // colour resolution 8 bits, no global table
// Graphic control packed fields.
constexpr uint8_t kControlTransparent = 0x01;  // transparent colour flag, disposal 0
// Image descriptor packed fields.
constexpr uint8_t kImageLocalTable = 0x80;
constexpr uint8_t kImageInterlaced = 0x40;

// k of a colour table of 2^(k + 1) entries that holds `count` colours (1 to 256): 0 for 1 or 2
// colours, 7 for 129 to 256. The LZW code size of images using that table is k + 1.
int ColorTableBits(int count);

// "GIF89a".
void WriteHeader(ByteWriter& out);
// Screen size, packed field, background colour index and a pixel aspect ratio of 0.
void WriteLogicalScreen(ByteWriter& out, int32_t width, int32_t height, uint8_t packed,
                        uint8_t backgroundIndex);
// 2^(bits + 1) red, green, blue entries: the palette's first `count`, then black.
void WriteColorTable(ByteWriter& out, const PaletteTable& palette, int count, int bits);
// The application extension that makes viewers repeat the images forever.
void WriteLoopingExtension(ByteWriter& out);
// The graphic control extension before an image; `delay` in hundredths of a second.
void WriteGraphicControl(ByteWriter& out, uint8_t packed, uint16_t delay, uint8_t transparentIndex);
// The image separator and the image's position, size and packed field.
void WriteImageDescriptor(ByteWriter& out, const IndexRect& rect, uint8_t packed);
// Image data as LzwEncode returns it.
void WriteImageData(ByteWriter& out, std::span<const uint8_t> lzwData);
// The trailer that ends the file.
void WriteTrailer(ByteWriter& out);

}  // namespace pict
