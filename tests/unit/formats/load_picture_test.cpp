/*
 * Builds small picture files in memory, plus one JPEG from the test corpus, and checks what the
 * loader makes of them. Three entry points are covered: naming the format from the leading bytes,
 * reading the size from the headers, and decoding the pixels. The builders let a test set a single
 * header field or cut a file at a chosen byte, so the expected depth, size, first pixel or error
 * text can be worked out by hand.
 */
#include "formats/load_picture.h"

#include <gtest/gtest.h>

#include "core/bitmap_header.h"
#include "core/file_io.h"
#include "formats/webp/webp_writer.h"
#include "support/corpus.h"
#include "unit/formats/bmp/bmp_builder.h"
#include "unit/formats/gif/gif_builder.h"
#include "unit/formats/ico/icon_file_builder.h"
#include "unit/formats/png/png_builder.h"

namespace pict {
namespace {

using testing::BmpSpec;
using testing::MakeBmp;

// The table pins how much of a signature each format needs: two bytes settle BMP, "GIF8" settles
// GIF without the rest of its version, JPEG needs the third byte 0xFF, and four bytes of the PNG
// signature are not enough. Empty input must give no kind.
TEST(DetectImageFormat, ReadsTheFirstBytesOnly) {
  struct Case {
    std::vector<uint8_t> bytes;
    std::optional<ImageFileKind> kind;
  };
  const std::vector<Case> cases = {
      {{'B', 'M'}, ImageFileKind::Bmp},
      {{'G', 'I', 'F', '8', '7', 'a'}, ImageFileKind::Gif},
      {{'G', 'I', 'F', '8'}, ImageFileKind::Gif},
      {{0xFF, 0xD8, 0xFF}, ImageFileKind::Jpeg},
      {{0xFF, 0xD8}, std::nullopt},
      {{'G', 'I', 'F', '7'}, std::nullopt},
      {{'B'}, std::nullopt},
      {{0x89, 'P', 'N', 'G'}, std::nullopt},
      {{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, ImageFileKind::Png},
      {{}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DetectImageFormat(c.bytes), c.kind) << c.bytes.size();
}

TEST(LoadPicture, BitDepthIsEightForGifAndTheFilesOwnForBmpAndPng) {
  // The high four bits of a byte are the left pixel, so 0x10 gives index 1 and then index 0, and
  // the first pixel is the green entry. The three zero bytes pad the row to four.
  BmpSpec four{.width = 2, .height = 1, .bitCount = 4};
  four.palette = {0x00FF0000u, 0x0000FF00u};
  four.pixels = {0x10, 0, 0, 0};
  // The 24-bit bytes are stored blue, green, red: 1, 2, 3 reads back as 0x00030201, and the fourth
  // byte is row padding.
  BmpSpec core{.width = 1, .height = 1, .bitCount = 24, .headerSize = 12};
  core.pixels = {1, 2, 3, 0};
  BmpSpec masked{.width = 1, .height = 1, .bitCount = 16, .compression = kBiBitfields};
  masked.masks = {0xF800, 0x07E0, 0x001F};
  masked.pixels = {0, 0, 0, 0};
  // With a minimum code size of 2 the clear code is 4 and the end code is 5, each 3 bits wide; the
  // 0 between them is the only pixel. The depth must come back as 8 although the palette has a
  // single colour.
  const auto gif = testing::GifBuilder(1, 1, {0x00123456u})
                       .image(0, 0, 1, 1, 2, {{4, 3}, {0, 3}, {5, 3}})
                       .finish();
  testing::PngSpec png = testing::SpecOf(2, 1, 4, 3);
  png.palette = {{1, 2, 3}, {4, 5, 6}};
  png.samples = {1, 0};
  struct Case {
    std::vector<uint8_t> file;
    ImageFileKind kind;
    uint16_t bitDepth;
    PixelWord firstPixel;
  };
  const std::vector<Case> cases = {
      {MakeBmp(four), ImageFileKind::Bmp, 4, 0x0000FF00u},
      {MakeBmp(core), ImageFileKind::Bmp, 24, 0x00030201u},
      {MakeBmp(masked), ImageFileKind::Bmp, 16, 0},
      {gif, ImageFileKind::Gif, 8, 0x00123456u},
      {testing::MakePng(png), ImageFileKind::Png, 4, 0x00040506u},
  };
  for (const Case& c : cases) {
    auto loaded = LoadPicture(c.file, 0);
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    EXPECT_EQ(loaded->kind, c.kind);
    EXPECT_EQ(loaded->bitDepth, c.bitDepth);
    EXPECT_EQ(loaded->pixels.at(0, 0), c.firstPixel);
  }
}

TEST(LoadPicture, JpegShowsTwentyFourBits) {
  CORPUS_FILE_OR_SKIP(file, "foreign/jpeg/gen/cjpeg_1x1.jpg");
  auto bytes = ReadWholeFile(file);
  ASSERT_TRUE(bytes.ok());
  auto loaded = LoadPicture(*bytes, 0);
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  EXPECT_EQ(loaded->kind, ImageFileKind::Jpeg);
  EXPECT_EQ(loaded->bitDepth, 24);
  EXPECT_EQ(loaded->pixels.width, 1);
  const auto size = PictureSizeOf(*bytes);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 1);
  EXPECT_EQ(size->height, 1);
}

TEST(PictureSizeOf, GivesTheSizeLoadPictureGivesFromTheHeadersAlone) {
  BmpSpec bmp{.width = 3, .height = -2, .bitCount = 24};
  // The stored height of 8 covers both parts, so the picture itself is 4 rows high, as the icon's
  // directory says.
  BmpSpec iconImage{.width = 5, .height = 8, .bitCount = 24};  // the colour image and the mask
  const std::vector<uint8_t> icon =
      testing::IconFileOf(1, {{5, 4, 0, 1, 24, testing::MakeDib(iconImage)}});
  const auto gif = testing::GifBuilder(7, 6, {0x00123456u}).finish();
  const auto bmpFile = MakeBmp(bmp);
  testing::PngSpec png = testing::SpecOf(9, 4, 8, 2);
  png.samples.assign(9 * 4 * 3, 7);
  const auto encodedWebp = EncodeWebp(Bitmap32(11, 3), WebpCompression::Lossless, 90);
  ASSERT_TRUE(encodedWebp.ok());
  const std::vector<uint8_t> webp(encodedWebp->bytes.begin(), encodedWebp->bytes.end());
  auto huge = gif;
  huge[6] = huge[7] = huge[8] = huge[9] = 0xFF;  // a 65,535 x 65,535 screen
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    std::optional<std::pair<int64_t, int64_t>> size;
  };
  // The cuts fall inside the headers: 16 bytes of WebP end right after the first chunk's name, and
  // 20 bytes of BMP end 6 bytes into the header that holds the width and height.
  const Case cases[] = {
      {"BMP stored top-down", bmpFile, std::pair(3, 2)},
      {"GIF", gif, std::pair(7, 6)},
      {"PNG", testing::MakePng(png), std::pair(9, 4)},
      {"icon", icon, std::pair(5, 4)},
      {"WebP", webp, std::pair(11, 3)},
      {"WebP cut in its header", {webp.begin(), webp.begin() + 16}, std::nullopt},
      {"GIF larger than a picture", huge, std::nullopt},
      {"BMP cut in its header", {bmpFile.begin(), bmpFile.begin() + 20}, std::nullopt},
      {"text", {'h', 'i'}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto size = PictureSizeOf(c.file);
    // This has to be an ASSERT: once both sides agree, a present size guarantees that c.size can
    // be dereferenced below.
    ASSERT_EQ(size.has_value(), c.size.has_value()) << c.what;
    if (size) {
      EXPECT_EQ(std::pair(size->width, size->height), *c.size) << c.what;
    }
  }
}

TEST(LoadPicture, ContentDecidesAndOtherFilesAreRefused) {
  // A cut PNG signature, text, and nothing at all.
  for (const std::vector<uint8_t>& bytes :
       {std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n'}, std::vector<uint8_t>{'h', 'i'},
        std::vector<uint8_t>{}}) {
    auto loaded = LoadPicture(bytes, 0);
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().message,
              "The file is not a BMP, GIF, JPEG, PNG, WebP, TIFF, ICO or CUR picture.");
  }
  // The reader's own error comes through unchanged.
  auto cut = LoadPicture(std::vector<uint8_t>{'B', 'M', 0, 0, 0}, 0);
  // Two matching bytes are enough to hand the file to the BMP reader, so the error speaks of
  // truncation and not of an unknown format.
  ASSERT_FALSE(cut.ok());
  EXPECT_EQ(cut.error().message, "The BMP file is truncated.");
}

}  // namespace
}  // namespace pict
