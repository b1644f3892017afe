/*
 * Writes header and palette blocks through a ByteWriter, field by field in file order.
 * WriteV5AlphaHeader builds on WriteInfoHeader: it lets that write the first 40 bytes and appends
 * the rest.
 */
#include "formats/dib/dib_blocks.h"

namespace pict {

void WriteInfoHeader(ByteWriter& out, const BitmapInfoHeader& header) {
  out.u32(header.biSize);
  out.s32(header.biWidth);
  out.s32(header.biHeight);
  out.u16(header.biPlanes);
  out.u16(header.biBitCount);
  out.u32(header.biCompression);
  out.u32(header.biSizeImage);
  out.s32(header.biXPelsPerMeter);
  out.s32(header.biYPelsPerMeter);
  out.u32(header.biClrUsed);
  out.u32(header.biClrImportant);
}

// `header` is a copy, so the caller's fields stay unchanged. What follows the 40 bytes must add up
// to kV5HeaderSize: 16 + 4 + 36 + 12 + 4 + 12 = 84, giving 124.
void WriteV5AlphaHeader(ByteWriter& out, BitmapInfoHeader header) {
  header.biSize = kV5HeaderSize;
  header.biCompression = kBiBitfields;
  WriteInfoHeader(out, header);
  out.u32(kV5RedMask);
  out.u32(kV5GreenMask);
  out.u32(kV5BlueMask);
  out.u32(kV5AlphaMask);
  out.u32(kV5LcsSrgb);
  for (int i = 0; i < 9; ++i) out.u32(0);  // the end points, unused with sRGB
  for (int i = 0; i < 3; ++i) out.u32(0);  // the gammas, likewise
  out.u32(kV5LcsGmImages);
  out.u32(0);  // no profile: its offset,
  out.u32(0);  // its size,
  out.u32(0);  // and the reserved word
}

void WritePalette(ByteWriter& out, const PaletteTable& table, int count) {
  for (int i = 0; i < count; ++i) {
    out.u8(BlueOf(table[i]));
    out.u8(GreenOf(table[i]));
    out.u8(RedOf(table[i]));
    out.u8(0);
  }
}

}  // namespace pict
