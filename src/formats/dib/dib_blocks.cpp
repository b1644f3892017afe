/*
 * Appends each block field by field, so the order of bytes in the file comes from the writer calls
 * and not from the memory layout of a struct.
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

// `table` must hold at least `count` entries; a count of 0 writes nothing.
void WritePalette(ByteWriter& out, const PaletteTable& table, int count) {
  for (int i = 0; i < count; ++i) {
    out.u8(BlueOf(table[i]));
    out.u8(GreenOf(table[i]));
    out.u8(RedOf(table[i]));
    out.u8(0);
  }
}

}  // namespace pict
