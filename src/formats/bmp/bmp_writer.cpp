#include "formats/bmp/bmp_writer.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "core/alpha.h"
#include "core/byte_writer.h"
#include "formats/dib/bitmap_checks.h"
#include "formats/dib/dib_blocks.h"
#include "formats/dib/row_packers.h"
#include "formats/palette/palette.h"

namespace pict {
namespace {

constexpr PixelWord kBlack = 0x000000u;
constexpr PixelWord kWhite = 0xFFFFFFu;

bool IsBmpDepth(int bitsPerPixel) {
  return bitsPerPixel == 32 || bitsPerPixel == 24 || bitsPerPixel == 8 || bitsPerPixel == 4 ||
         bitsPerPixel == 1;
}

// Fills the palette the depth needs and returns its number of entries: none at 32 and 24
// bits, an adaptive palette at 8 and 4, black and white at 1.
int ChoosePalette(const Bitmap32& image, int bitsPerPixel, PaletteTable& table) {
  switch (bitsPerPixel) {
    case 8:
      return BuildPalette(256, image.pixels, table);
    case 4:
      return BuildPalette(16, image.pixels, table);
    case 1:
      table[0] = kBlack;
      table[1] = kWhite;
      return 2;
    default:
      return 0;
  }
}

void WriteFileHeader(ByteWriter& out, uint32_t fileSize, uint32_t offBits) {
  const BitmapFileHeader header{.bfSize = fileSize, .bfOffBits = offBits};
  out.u16(header.bfType);
  out.u32(header.bfSize);
  out.u16(header.bfReserved1);
  out.u16(header.bfReserved2);
  out.u32(header.bfOffBits);
}

// The words unchanged, as little-endian bytes.
void CopyRows32(std::span<const uint32_t> pixels, std::span<uint8_t> rows) {
  for (size_t i = 0; i < pixels.size(); ++i) {
    for (size_t b = 0; b < 4; ++b) rows[4 * i + b] = static_cast<uint8_t>(pixels[i] >> (8 * b));
  }
}

// The indexed depths dither a copy of the image to the palette, then pack the copy.
void PackIndexedRows(const Bitmap32& image, int bitsPerPixel, const PaletteTable& table,
                     int entries, std::span<uint8_t> rows) {
  const LookupPalette lookup(table, entries);
  std::vector<uint32_t> dithered(image.pixels.begin(), image.pixels.end());
  DitherToPalette(image.width, image.height, dithered, table, lookup);
  if (bitsPerPixel == 8) PackRows8(image.width, image.height, dithered, lookup, rows);
  if (bitsPerPixel == 4) PackRows4(image.width, image.height, dithered, lookup, rows);
  if (bitsPerPixel == 1) PackRows1(image.width, image.height, dithered, lookup, rows);
}

}  // namespace

Result<EncodedImage> EncodeBmp(const Bitmap32& image, int bitsPerPixel) {
  if (!IsBmpDepth(bitsPerPixel)) {
    return MakeError(
        ErrorCode::InvalidArgument,
        "A bitmap cannot be saved with " + std::to_string(bitsPerPixel) + " bits per pixel.");
  }
  PICT_TRY(CheckWritableImage(image));

  // Only a 32-bit file holds alpha, behind the longer header that names its mask; an opaque
  // picture keeps the 40-byte header. The other depths take the picture as it is given.
  const bool withAlpha = bitsPerPixel == 32 && HasTransparency(image);
  PaletteTable table{};
  const int entries = ChoosePalette(image, bitsPerPixel, table);
  const uint32_t headerSize = withAlpha ? kV5HeaderSize : kInfoHeaderSize;
  const uint32_t offBits = kBitmapFileHeaderSize + headerSize + kRgbQuadSize * entries;
  const uint32_t imageSize =
      static_cast<uint32_t>(PackedRowBytes(image.width, bitsPerPixel) * image.height);

  BitmapInfoHeader info;
  info.biWidth = image.width;
  info.biHeight = image.height;
  info.biBitCount = static_cast<uint16_t>(bitsPerPixel);
  info.biSizeImage = imageSize;
  info.biClrUsed = static_cast<uint32_t>(entries);
  info.biClrImportant = static_cast<uint32_t>(entries);

  std::vector<uint8_t> head;
  ByteWriter out(head);
  WriteFileHeader(out, offBits + imageSize, offBits);
  if (withAlpha) {
    WriteV5AlphaHeader(out, info);
  } else {
    WriteInfoHeader(out, info);
  }
  WritePalette(out, table, entries);
  EncodedImage encoded;
  encoded.fileBitDepth = bitsPerPixel;
  // Made without its bytes written: the header goes in first, and the row packers below
  // write every byte of the rows, padding included.
  encoded.bytes = ByteBuffer(size_t{offBits} + imageSize);
  std::copy(head.begin(), head.end(), encoded.bytes.begin());
  const std::span<uint8_t> rows = std::span(encoded.bytes).subspan(offBits);

  if (withAlpha) {
    PackRows32WithAlpha(image.width, image.height, image.pixels, rows);
  } else if (bitsPerPixel == 32) {
    CopyRows32(image.pixels, rows);
  } else if (bitsPerPixel == 24) {
    PackRows24(image.width, image.height, image.pixels, rows);
  } else {
    PackIndexedRows(image, bitsPerPixel, table, entries, rows);
  }
  return encoded;
}

}  // namespace pict
