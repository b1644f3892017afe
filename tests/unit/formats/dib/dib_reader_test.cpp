// A packed DIB, as the clipboard and icons hold it, decodes like the BMP file around it; cut and
// absurd ones are refused with the BMP reader's own messages.

#include "formats/dib/dib_reader.h"

#include <gtest/gtest.h>

#include "core/bitmap_header.h"
#include "formats/bmp/bmp_reader.h"
#include "formats/bmp/bmp_writer.h"
#include "unit/formats/bmp/bmp_builder.h"

namespace pict {
namespace {

using testing::BmpSpec;
using testing::MakeBmp;
using testing::MakeDib;

// Pixel words hold red in bits 16 to 23, green in bits 8 to 15 and blue in bits 0 to 7.
constexpr uint32_t kRed = 0x00FF0000u;
constexpr uint32_t kGreen = 0x0000FF00u;
constexpr uint32_t kBlue = 0x000000FFu;

// Holds the two readers against each other rather than against spelled-out colours. The sizes are
// compared apart from the pixel vector because a 2 x 3 and a 3 x 2 picture hold equally many
// words. A failed ASSERT leaves only this helper, so the caller goes on with its next case.
void ExpectSamePixels(std::span<const uint8_t> dib, std::span<const uint8_t> file) {
  auto fromDib = DecodeDib(dib, kBmpFileWording);
  auto fromFile = DecodeBmp(file);
  ASSERT_TRUE(fromDib.ok()) << fromDib.error().message;
  ASSERT_TRUE(fromFile.ok()) << fromFile.error().message;
  EXPECT_EQ(fromDib->bitCount, fromFile->bitCount);
  EXPECT_EQ(fromDib->pixels.width, fromFile->pixels.width);
  EXPECT_EQ(fromDib->pixels.height, fromFile->pixels.height);
  EXPECT_EQ(fromDib->pixels.pixels, fromFile->pixels.pixels);
}

TEST(DibReader, APackedDibDecodesLikeItsBmpFile) {
  // Each case puts something between the header and the pixels that the packed form must
  // measure itself: a short or full palette, masks after the header, an optional table.
  struct Case {
    const char* what;
    BmpSpec spec;
  };
  // Some of the bytes, worked out: 0xA0 is 101 in bits, so indices 1, 0, 1. With two colours used,
  // the 4-bit pixels start 8 bytes after the header, not 64. The RLE8 data is three of index 1,
  // end of line, two of index 2, end of bitmap, which leaves the last pixel of the second row
  // uncovered. The 24-bit case has 8 bytes of table to step over before its one pixel.
  const Case cases[] = {
      {"1 bit, full table",
       {.width = 3,
        .height = 2,
        .bitCount = 1,
        .palette = {kRed, kBlue},
        .pixels = {0xA0, 0, 0, 0, 0x40, 0, 0, 0}}},
      {"4 bits, two entries",
       {.width = 4,
        .height = 1,
        .bitCount = 4,
        .colorsUsed = 2,
        .palette = {kRed, kGreen},
        .pixels = {0x01, 0x10, 0, 0}}},
      {"OS/2 core header",
       {.width = 2,
        .height = 1,
        .bitCount = 1,
        .headerSize = 12,
        .palette = {kGreen, kBlue},
        .pixels = {0x40, 0, 0, 0}}},
      {"RLE8",
       {.width = 3,
        .height = 2,
        .bitCount = 8,
        .compression = kBiRle8,
        .colorsUsed = 3,
        .palette = {kRed, kGreen, kBlue},
        .pixels = {3, 1, 0, 0, 2, 2, 0, 1}}},
      {"16-bit masks after the header",
       {.width = 2,
        .height = 1,
        .bitCount = 16,
        .compression = kBiBitfields,
        .masks = {0xF800, 0x07E0, 0x001F},
        .pixels = {0x00, 0xF8, 0x1F, 0x00}}},
      {"32-bit masks in a V5 header, top-down",
       {.width = 1,
        .height = -2,
        .bitCount = 32,
        .compression = kBiBitfields,
        .headerSize = 124,
        .masks = {0xFF, 0xFF00, 0xFF0000},
        .pixels = {1, 2, 3, 0, 4, 5, 6, 0}}},
      {"24 bits with an optional table",
       {.width = 1,
        .height = 1,
        .bitCount = 24,
        .colorsUsed = 2,
        .palette = {kRed, kGreen},
        .pixels = {9, 8, 7, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSamePixels(MakeDib(c.spec), MakeBmp(c.spec));
  }

  // Our own files at every depth, with their palettes, are a file header and a packed DIB.
  Bitmap32 picture(5, 3);
  // The multiplier is odd, so the 15 products stay distinct after the cut to 24 bits: they fit a
  // 16-entry palette but must be reduced for the 1-bit file.
  for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = (i * 0x1F3D5Bu) & 0xFFFFFF;
  for (int depth : {1, 4, 8, 24, 32}) {
    SCOPED_TRACE(depth);
    auto file = EncodeBmp(picture, depth);
    ASSERT_TRUE(file.ok());
    // The span only borrows the file's bytes, so `file` has to outlive the call. Depths 1, 4 and 8
    // put a palette before the pixels; 24 and 32 do not.
    ExpectSamePixels(std::span(file->bytes).subspan(kBitmapFileHeaderSize), file->bytes);
  }
}

TEST(DibReader, RefusesCutAndAbsurdDibs) {
  // Packed, this is 40 bytes of header, 8 of palette and two rows of 2 pixels padded to 4 bytes:
  // 56 in all. The cut sizes below are chosen from this layout.
  const BmpSpec good{.width = 2,
                     .height = 2,
                     .bitCount = 8,
                     .colorsUsed = 2,
                     .palette = {kRed, kGreen},
                     .pixels = std::vector<uint8_t>(8, 1)};
  const std::vector<uint8_t> goodDib = MakeDib(good);
  // Works on a copy of `good`, so each case differs from a valid DIB only in what its lambda
  // changes.
  auto with = [&](auto change) {
    BmpSpec s = good;
    change(s);
    return MakeDib(s);
  };
  auto cut = [&](size_t size) {
    return std::vector<uint8_t>(goodDib.begin(), goodDib.begin() + size);
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> dib;
    ErrorCode code;
    std::string message;
  };
  const std::string truncated = "The BMP file is truncated.";
  // Taken from the BMP reader itself, so the limit's wording is not repeated here and the two
  // readers must agree on it.
  const std::string tooLarge = DecodeBmp(MakeBmp([] {
                                 BmpSpec s{.width = 30000, .height = 30000};
                                 return s;
                               }()))
                                   .error()
                                   .message;
  // Cutting 3 bytes leaves 53, one byte into the last row, so a real pixel is lost and not just
  // padding. A table of 2^32 - 1 entries takes 2^34 - 4 bytes, which would wrap in 32 bits. The
  // 30000 x 30000 case carries only 8 pixel bytes, so expecting TooLarge means the size limit is
  // tested before the data length.
  const std::vector<Case> cases = {
      {"empty", {}, ErrorCode::Truncated, truncated},
      {"cut in the header size", cut(3), ErrorCode::Truncated, truncated},
      {"cut in the info header", cut(30), ErrorCode::Truncated, truncated},
      {"cut in the palette", cut(44), ErrorCode::Truncated, truncated},
      {"cut in the last row", cut(goodDib.size() - 3), ErrorCode::Truncated, truncated},
      {"a table of 2^32 - 1 entries", with([](BmpSpec& s) { s.colorsUsed = 0xFFFFFFFF; }),
       ErrorCode::Truncated, truncated},
      {"an optional table of 2^32 - 1 entries",
       with([](BmpSpec& s) { s.bitCount = 24, s.colorsUsed = 0xFFFFFFFF; }), ErrorCode::Truncated,
       truncated},
      {"30000 x 30000", with([](BmpSpec& s) { s.width = s.height = 30000; }), ErrorCode::TooLarge,
       tooLarge},
      {"negative width", with([](BmpSpec& s) { s.width = -2; }), ErrorCode::Malformed,
       "The BMP file is damaged (its width is negative)."},
      {"unknown header size", with([](BmpSpec& s) { s.headerSize = 66; }), ErrorCode::Malformed,
       "The BMP file is damaged (its header size 66 is unknown)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto result = DecodeDib(c.dib, kBmpFileWording);
    // Ends the whole test if a case decodes, since error() is read next; the trace above names the
    // case.
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, c.code);
    EXPECT_EQ(result.error().message, c.message);
  }
}

}  // namespace
}  // namespace pict
