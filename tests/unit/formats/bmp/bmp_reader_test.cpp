// The reader's handling of what the corpus comparison cannot show: RLE streams that misbehave,
// palettes shorter than their indices, unusual masks and the refusals. Ordinary files of every
// pixel size are compared with netpbm and ImageMagick in interop_test.cpp.

#include "formats/bmp/bmp_reader.h"

#include <gtest/gtest.h>

#include "core/alpha.h"
#include "core/bitmap_header.h"
#include "unit/formats/bmp/bmp_builder.h"

namespace pict {
namespace {

using testing::BmpSpec;
using testing::MakeBmp;

constexpr uint32_t kRed = 0x00FF0000u;
constexpr uint32_t kGreen = 0x0000FF00u;
constexpr uint32_t kBlue = 0x000000FFu;

Bitmap32 DecodeOk(const BmpSpec& spec) {
  auto result = DecodeBmp(MakeBmp(spec));
  EXPECT_TRUE(result.ok()) << result.error().message;
  return result.ok() ? std::move(result->pixels) : Bitmap32{};
}

// Rows of a Bitmap32 as the picture shows them, top row first.
std::vector<std::vector<uint32_t>> Rows(const Bitmap32& b) {
  std::vector<std::vector<uint32_t>> rows;
  for (int32_t y = 0; y < b.height; ++y) rows.emplace_back(b.row(y).begin(), b.row(y).end());
  return rows;
}

TEST(BmpReader, Rle8RunsAreCutAtTheRowAndSkippedPixelsStayBlack) {
  BmpSpec s{.width = 4, .height = 3, .bitCount = 8, .compression = kBiRle8};
  s.palette = {kRed, kGreen, kBlue};
  s.pixels = {
      200, 1,              // bottom row: a run of 200 green pixels, cut after 4
      0,   0,              // end of line
      0,   2, 1, 0,        // delta: one pixel right
      0,   4, 2, 2, 2, 2,  // literal of 4 blue pixels, the last one past the row
      0,   0,              // end of line
      1,   0,              // top row: one red pixel, then the end of the picture
      0,   1,
  };
  EXPECT_EQ(Rows(DecodeOk(s)), (std::vector<std::vector<uint32_t>>{
                                   {kRed, 0, 0, 0},
                                   {0, kBlue, kBlue, kBlue},
                                   {kGreen, kGreen, kGreen, kGreen},
                               }));
}

TEST(BmpReader, Rle4AlternatesNibblesAndSurvivesAMissingEnd) {
  BmpSpec s{.width = 5, .height = 2, .bitCount = 4, .compression = kBiRle4};
  s.palette = {kRed, kGreen, kBlue};
  s.pixels = {
      5, 0x12,              // bottom row: green, blue, green, blue, green
      0, 0,                 //
      0, 3,    0x21, 0x00,  // top row: literal of 3 nibbles blue, green, red (padded to 16 bits)
      0, 2,    200,  200,   // a delta off the picture, then a run there: ignored
      4, 0x11,
  };
  EXPECT_EQ(Rows(DecodeOk(s)), (std::vector<std::vector<uint32_t>>{
                                   {kBlue, kGreen, kRed, 0, 0},
                                   {kGreen, kBlue, kGreen, kBlue, kGreen},
                               }));
}

TEST(BmpReader, RunLengthDataThatStopBeforeTheLastRowMarkTheFileDamaged) {
  struct Case {
    const char* name;
    std::vector<uint8_t> pixels;
    bool damaged;
  };
  const Case cases[] = {
      {"cut after the bottom row", {2, 1, 0, 0}, true},
      {"cut inside a literal", {0, 4, 1, 1}, true},
      {"cut inside a delta", {0, 2, 1}, true},
      {"end of picture after the bottom row", {2, 1, 0, 0, 0, 1}, false},
      {"top row full, no end codes", {2, 1, 0, 0, 2, 2}, false},
      {"top row full, end of line only", {2, 1, 0, 0, 2, 2, 0, 0}, false},
  };
  for (const Case& c : cases) {
    BmpSpec s{.width = 2, .height = 2, .bitCount = 8, .compression = kBiRle8};
    s.palette = {kRed, kGreen, kBlue};
    s.pixels = c.pixels;
    const auto decoded = DecodeBmp(MakeBmp(s));
    ASSERT_TRUE(decoded.ok()) << c.name;
    EXPECT_EQ(decoded->damaged, c.damaged) << c.name;
  }
  // Whole files are never damaged.
  BmpSpec plain{.width = 1, .height = 1, .bitCount = 24};
  plain.pixels = {1, 2, 3, 0};
  EXPECT_FALSE(DecodeBmp(MakeBmp(plain))->damaged);
}

TEST(BmpReader, ShortPalettesAndIndicesBeyondThemShowBlack) {
  // 4 bits per pixel, biClrUsed 2: indices 2 and 15 have no entry.
  BmpSpec s{.width = 4, .height = 1, .bitCount = 4, .colorsUsed = 2};
  s.palette = {kRed, kGreen};
  s.pixels = {0x01, 0x2F, 0, 0};
  EXPECT_EQ(Rows(DecodeOk(s))[0], (std::vector<uint32_t>{kRed, kGreen, 0, 0}));

  // An OS/2 core header: three-byte entries, and a table ended early by the pixel offset.
  BmpSpec core{.width = 3, .height = 1, .bitCount = 8, .headerSize = 12};
  core.palette = {kBlue, kGreen};
  core.pixels = {1, 0, 7, 0};
  EXPECT_EQ(Rows(DecodeOk(core))[0], (std::vector<uint32_t>{kGreen, kBlue, 0}));
}

TEST(BmpReader, MasksOfAnyContiguousWidthAreScaledToEightBits) {
  // 32 bits, 10-10-10 with two unused top bits; the unused bits never reach the output.
  BmpSpec wide{.width = 2, .height = 1, .bitCount = 32, .compression = kBiBitfields};
  wide.masks = {0x3FF00000u, 0x000FFC00u, 0x000003FFu};
  auto word = [](uint32_t r, uint32_t g, uint32_t b) {
    return 0xC0000000u | r << 20 | g << 10 | b;
  };
  for (uint32_t w : {word(1023, 512, 0), word(1, 2, 3)}) testing::Put32(wide.pixels, w);
  EXPECT_EQ(Rows(DecodeOk(wide))[0],
            (std::vector<uint32_t>{MakePixel(255, 128, 0), MakePixel(0, 0, 1)}));

  // 16 bits, 3-10-3 in a V5 header (masks inside the header), stored top-down.
  BmpSpec narrow{
      .width = 1, .height = -2, .bitCount = 16, .compression = kBiBitfields, .headerSize = 124};
  narrow.masks = {0xE000u, 0x1FF8u, 0x0007u};
  narrow.pixels = {0x07, 0xE0, 0, 0, 0xF8, 0x1F, 0, 0};  // red and blue full; then green full
  EXPECT_EQ(Rows(DecodeOk(narrow)),
            (std::vector<std::vector<uint32_t>>{{MakePixel(255, 0, 255)}, {MakePixel(0, 255, 0)}}));
}

// Alpha comes only from the alpha mask of a 32-bit BI_BITFIELDS file with a V3 or later header
// or of a BI_ALPHABITFIELDS one, as gdk-pixbuf reads them. The fourth byte of BI_RGB is unused,
// even under a V5 header that states an alpha mask (gdk-pixbuf agrees; Qt takes it): our own
// 32-bit files leave it 0. An alpha mask no reader could mean leaves the file opaque, as before.
TEST(BmpReader, AlphaComesOnlyFromThe32BitAlphaMask) {
  constexpr uint32_t kBiAlphaBitfields = 6;
  constexpr uint32_t kAlpha = 0xFF000000u;
  const std::vector<uint32_t> rgb = {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
  const std::vector<uint32_t> rgba = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, kAlpha};
  struct Case {
    const char* what;
    uint32_t headerSize;
    uint32_t compression;
    std::vector<uint32_t> masks;
    uint8_t fourthByte;
    PixelWord expected;
  };
  const PixelWord colour = 0x00102030u;
  const Case cases[] = {
      {"BI_RGB", 40, 0, {}, 0x80, colour},
      {"BI_RGB with a V5 alpha mask", 124, 0, rgba, 0x80, colour},
      {"BI_BITFIELDS without an alpha mask", 40, kBiBitfields, rgb, 0x80, colour},
      {"V3 header", 56, kBiBitfields, rgba, 0x80, WithAlpha(colour, 0x80)},
      {"V4 header", 108, kBiBitfields, rgba, 0x01, WithAlpha(colour, 0x01)},
      {"V5 header, clear", 124, kBiBitfields, rgba, 0x00, WithAlpha(colour, 0)},
      {"V5 header, opaque", 124, kBiBitfields, rgba, 0xFF, colour},
      {"BI_ALPHABITFIELDS", 40, kBiAlphaBitfields, rgba, 0x80, WithAlpha(colour, 0x80)},
      {"2-bit alpha, rounded",
       124,
       kBiBitfields,
       {0xFF0000, 0xFF00, 0xFF, 0xC0000000u},
       0x40,
       WithAlpha(colour, 85)},
      {"alpha mask over green",
       124,
       kBiBitfields,
       {0xFF0000, 0xFF00, 0xFF, 0xFFFF00u},
       0x80,
       colour},
      {"alpha mask in two runs",
       124,
       kBiBitfields,
       {0xFF0000, 0xFF00, 0xFF, 0xF3000000u},
       0x80,
       colour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BmpSpec spec{.width = 1,
                 .height = 1,
                 .bitCount = 32,
                 .compression = c.compression,
                 .headerSize = c.headerSize,
                 .masks = c.masks,
                 .pixels = {0x30, 0x20, 0x10, c.fourthByte}};
    EXPECT_EQ(DecodeOk(spec).pixels[0], c.expected);
  }
  // 16 bits: the default 5-5-5 with its top bit set, and an alpha bit that gdk-pixbuf ignores.
  BmpSpec rgb16{.width = 1, .height = 1, .bitCount = 16};
  rgb16.pixels = {0x1F, 0x80, 0, 0};
  EXPECT_EQ(DecodeOk(rgb16).pixels[0], kBlue);
  BmpSpec alpha16{.width = 1,
                  .height = 1,
                  .bitCount = 16,
                  .compression = kBiBitfields,
                  .headerSize = 124,
                  .masks = {0x7C00, 0x3E0, 0x1F, 0x8000}};
  alpha16.pixels = {0x1F, 0x00, 0, 0};
  EXPECT_EQ(DecodeOk(alpha16).pixels[0], kBlue);
}

TEST(BmpReader, ReportsTheFilesOwnBitCount) {
  BmpSpec s{.width = 2, .height = 1, .bitCount = 4};
  s.palette = {kRed, kGreen};
  s.pixels = {0x01, 0, 0, 0};
  auto result = DecodeBmp(MakeBmp(s));
  ASSERT_TRUE(result.ok()) << result.error().message;
  EXPECT_EQ(result->bitCount, 4);
  EXPECT_EQ(result->pixels.pixels, (LargeVector<uint32_t>{kRed, kGreen}));
}

TEST(BmpReader, RefusesBrokenFiles) {
  const BmpSpec good{
      .width = 2, .height = 2, .bitCount = 24, .pixels = std::vector<uint8_t>(16, 0x80)};
  const auto goodFile = MakeBmp(good);
  auto with = [&](auto change) {
    BmpSpec s = good;
    change(s);
    return MakeBmp(s);
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    ErrorCode code;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"wrong signature", {'M', 'B', 0, 0}, ErrorCode::Malformed, "The file is not a BMP picture."},
      {"cut in the info header",
       {goodFile.begin(), goodFile.begin() + 30},
       ErrorCode::Truncated,
       "The BMP file is truncated."},
      {"cut in the pixels",
       {goodFile.begin(), goodFile.end() - 4},
       ErrorCode::Truncated,
       "The BMP file is truncated."},
      {"unknown header size", with([](BmpSpec& s) { s.headerSize = 66; }), ErrorCode::Malformed,
       "The BMP file is damaged (its header size 66 is unknown)."},
      {"7 bits per pixel", with([](BmpSpec& s) { s.bitCount = 7; }), ErrorCode::Unsupported,
       "The BMP file uses 7 bits per pixel, which Pictorine cannot read."},
      {"unknown compression", with([](BmpSpec& s) { s.compression = 99; }), ErrorCode::Unsupported,
       "The BMP file uses compression method 99, which Pictorine cannot read."},
      {"RLE8 on 24 bits", with([](BmpSpec& s) { s.compression = kBiRle8; }), ErrorCode::Malformed,
       "The BMP file is damaged (its compression does not suit its pixel size)."},
      {"RLE stored top-down",
       with([](BmpSpec& s) { s.bitCount = 8, s.compression = kBiRle8, s.height = -2; }),
       ErrorCode::Malformed,
       "The BMP file is damaged (a compressed picture cannot be stored top-down)."},
      {"overlapping masks", with([](BmpSpec& s) {
         s.bitCount = 16, s.compression = kBiBitfields, s.masks = {0xFFFF, 0xFFFF, 0xFFFF};
       }),
       ErrorCode::Malformed, "The BMP file is damaged (its colour masks are not valid)."},
      {"a mask with a gap", with([](BmpSpec& s) {
         s.bitCount = 16, s.compression = kBiBitfields, s.masks = {0xF00F, 0x0F00, 0x00F0};
       }),
       ErrorCode::Malformed, "The BMP file is damaged (its colour masks are not valid)."},
      {"all masks zero", with([](BmpSpec& s) {
         s.bitCount = 32, s.compression = kBiBitfields, s.masks = {0, 0, 0};
       }),
       ErrorCode::Malformed, "The BMP file is damaged (its colour masks are not valid)."},
      {"a mask wider than the pixel", with([](BmpSpec& s) {
         s.bitCount = 16, s.compression = kBiBitfields, s.masks = {0x1F0000, 0x7E0, 0x1F};
       }),
       ErrorCode::Malformed, "The BMP file is damaged (its colour masks are not valid)."},
      {"pixel offset inside the headers",
       [&] {
         auto f = goodFile;
         f[10] = 10;
         return f;
       }(),
       ErrorCode::Malformed, "The BMP file is damaged (its pixel data offset is not valid)."},
      {"pixel offset past the end",
       [&] {
         auto f = goodFile;
         f[12] = 0x10;
         return f;
       }(),
       ErrorCode::Truncated, "The BMP file is truncated."},
      {"width 0", with([](BmpSpec& s) { s.width = 0; }), ErrorCode::InvalidArgument, nullptr},
      {"negative width", with([](BmpSpec& s) { s.width = -70; }), ErrorCode::Malformed,
       "The BMP file is damaged (its width is negative)."},
      {"height -2^31", with([](BmpSpec& s) { s.height = INT32_MIN; }), ErrorCode::TooLarge,
       nullptr},
      {"30000 x 30000", with([](BmpSpec& s) { s.width = s.height = 30000; }), ErrorCode::TooLarge,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto result = DecodeBmp(c.file);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, c.code);
    if (c.message != nullptr) {
      EXPECT_EQ(result.error().message, c.message);
    }
  }
}

}  // namespace
}  // namespace pict
