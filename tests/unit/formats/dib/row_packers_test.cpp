/*
 * Checks that the 24, 8, 4 and 1 bit row packers give byte for byte what a plain pixel loop gives,
 * on random pixels and palettes. Both sides size their buffers with PackedRowBytes and share one
 * palette lookup, so the comparison covers byte order, bit order and padding, not the choice of
 * colour. The row lengths are held separately against fixed values.
 */
#include "formats/dib/row_packers.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace pict {
namespace {

// The obvious serial packing, pixel by pixel, to hold the banded packers against.
std::vector<uint8_t> ReferencePack(int32_t width, int32_t height,
                                   const std::vector<uint32_t>& pixels, int bits,
                                   const LookupPalette* lookup) {
  const size_t rowBytes = PackedRowBytes(width, bits);
  // The zeros matter: indices are OR-ed in below, and padding bytes and unused low bits are never
  // written.
  std::vector<uint8_t> out(rowBytes * static_cast<size_t>(height), 0);
  for (int32_t row = 0; row < height; ++row) {
    uint8_t* o = &out[static_cast<size_t>(row) * rowBytes];
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t p = pixels[static_cast<size_t>(row) * static_cast<size_t>(width) + x];
      if (bits == 24) {
        o[3 * x] = static_cast<uint8_t>(BlueOf(p));
        o[3 * x + 1] = static_cast<uint8_t>(GreenOf(p));
        o[3 * x + 2] = static_cast<uint8_t>(RedOf(p));
        continue;
      }
      const uint8_t index = lookup->nearestIndex(p);
      const int perByte = 8 / bits;
      // The leftmost pixel takes the highest bits: at 1 bit, x = 10 lands in byte 1 with shift 8 -
      // 1 * (2 + 1) = 5.
      const int shift = 8 - bits * (x % perByte + 1);
      o[x / perByte] |= static_cast<uint8_t>(index << shift);
    }
  }
  return out;
}

// Large enough to be split into several bands, with widths that need padding.
TEST(RowPackers, BandsGiveTheSameBytesAsASerialPack) {
  std::mt19937 random(3);
  for (int32_t width : {1021, 2051}) {
    const int32_t height = 777;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (auto& p : pixels) p = random();
    for (int bits : {24, 8, 4, 1}) {
      PaletteTable table{};
      for (auto& e : table) e = random() & kColorMask;
      const LookupPalette lookup(table, bits == 24 ? 1 : (bits == 8 ? 256 : 1 << bits));
      // Filled with 0xAA so that padding a packer leaves unwritten differs from the reference's
      // zeros; 1021 pixels at 8 bits leave 3 such bytes per row.
      std::vector<uint8_t> packed(PackedRowBytes(width, bits) * height, 0xAA);
      if (bits == 24) PackRows24(width, height, pixels, packed);
      if (bits == 8) PackRows8(width, height, pixels, lookup, packed);
      if (bits == 4) PackRows4(width, height, pixels, lookup, packed);
      if (bits == 1) PackRows1(width, height, pixels, lookup, packed);
      EXPECT_EQ(packed, ReferencePack(width, height, pixels, bits, &lookup))
          << "width " << width << ", " << bits << " bits";
    }
  }
}

// Lengths round up to whole 4-byte units: 9 pixels at 4 bits are 36 bits, so 8 bytes.
TEST(RowPackers, RowLengthsArePaddedToFourBytes) {
  const struct {
    int32_t width;
    int bits;
    size_t bytes;
  } cases[] = {{1, 24, 4}, {3, 24, 12}, {4, 24, 12}, {5, 24, 16}, {1, 8, 4},  {5, 8, 8},  {3, 4, 4},
               {8, 4, 4},  {9, 4, 8},   {1, 1, 4},   {32, 1, 4},  {33, 1, 8}, {3, 32, 12}};
  for (const auto& c : cases) {
    EXPECT_EQ(PackedRowBytes(c.width, c.bits), c.bytes) << c.width << " px, " << c.bits << " bits";
  }
}

}  // namespace
}  // namespace pict
