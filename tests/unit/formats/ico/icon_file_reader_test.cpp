// Opening icon and cursor files as pictures: the image chosen among several, transparency in
// the pixels' alpha, the depth and a cursor's hot spot, and the corpus of other programs' files.

#include "formats/ico/icon_file_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/alpha.h"
#include "core/byte_writer.h"
#include "core/file_io.h"
#include "formats/ico/icon_writer.h"
#include "formats/load_picture.h"
#include "unit/formats/interop/reference_decoder.h"
#include "unit/formats/png/png_builder.h"

namespace pict {
namespace {

constexpr PixelWord kKey = MakePixel(0xFF, 0x00, 0xFF);
constexpr PixelWord kBackground = MakePixel(0x12, 0x34, 0x56);
constexpr PixelWord kWhite = 0x00FFFFFF;

// 5 x 3: the key colour on a diagonal, black and white (in every palette) elsewhere, and one
// colour only true colour holds.
Bitmap32 Sample(bool trueColour) {
  Bitmap32 b(5, 3);
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 5; ++x) b.at(x, y) = x == y ? kKey : (x % 2 ? 0u : kWhite);
  if (trueColour) b.at(4, 0) = MakePixel(0x34, 0x56, 0x78);
  return b;
}

EncodedIconImage Image(const Bitmap32& picture, int bits) {
  auto image = EncodeIconImage(picture, bits, {.transparentColour = kKey});
  EXPECT_TRUE(image.ok());
  return std::move(image).value();
}

std::vector<uint8_t> FileOf(const std::vector<EncodedIconImage>& images) {
  IconDirectoryWriter writer;
  EXPECT_TRUE(writer.begin(IconFileType::Icon, images.size()).ok());
  for (const EncodedIconImage& image : images)
    EXPECT_TRUE(writer.add(image.entry, image.bytes).ok());
  return writer.finish().value();
}

// The background colour is no longer what a masked pixel shows: it is transparent.
TEST(OpenIconFile, IconsAndCursorsComeBackAtEveryDepthWithTheKeyTransparent) {
  for (IconFileType type : {IconFileType::Icon, IconFileType::Cursor}) {
    for (int bits : {24, 8, 4, 1}) {
      SCOPED_TRACE(std::to_string(bits) + (type == IconFileType::Cursor ? " cursor" : " icon"));
      const Bitmap32 source = Sample(bits == 24);
      const auto file = EncodeIconFile(source, bits, {type, kKey, 3, 1});
      ASSERT_TRUE(file.ok());
      const auto loaded = LoadPicture(file->bytes, kBackground);
      ASSERT_TRUE(loaded.ok()) << loaded.error().message;
      EXPECT_EQ(loaded->kind,
                type == IconFileType::Cursor ? ImageFileKind::Cursor : ImageFileKind::Icon);
      EXPECT_EQ(loaded->bitDepth, bits);
      ASSERT_EQ(loaded->pixels.width, 5);
      ASSERT_EQ(loaded->pixels.height, 3);
      for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x)
          EXPECT_EQ(loaded->pixels.at(x, y),
                    source.at(x, y) == kKey ? kTransparentPixel : source.at(x, y))
              << x << "," << y;
      const bool cursor = type == IconFileType::Cursor;
      EXPECT_EQ(loaded->hotspotX, cursor ? 3 : 0);
      EXPECT_EQ(loaded->hotspotY, cursor ? 1 : 0);
    }
  }
}

// A hot spot off the image is moved onto its nearest pixel, and the file's own is kept to be
// named; one on the image, the last pixel included, is left as it is.
TEST(OpenIconFile, ACursorsHotSpotIsKeptOnItsImage) {
  struct Case {
    int32_t x, y;
    uint16_t openedX, openedY;
    bool moved;
  };
  for (const Case& c : {Case{4, 2, 4, 2, false}, Case{5, 1, 4, 1, true}, Case{0, 3, 0, 2, true},
                        Case{65535, 65535, 4, 2, true}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    const auto file = EncodeIconFile(Sample(true), 24, {IconFileType::Cursor, kKey, c.x, c.y});
    ASSERT_TRUE(file.ok());
    const auto loaded = LoadPicture(file->bytes, kBackground);
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    EXPECT_EQ(loaded->hotspotX, c.openedX);
    EXPECT_EQ(loaded->hotspotY, c.openedY);
    ASSERT_EQ(loaded->fileHotspot.has_value(), c.moved);
    if (c.moved) {
      EXPECT_EQ(loaded->fileHotspot->x, c.x);
      EXPECT_EQ(loaded->fileHotspot->y, c.y);
    }
  }
}

TEST(OpenIconFile, AnIconOpensAtItsLargestThenDeepestThenFirstImage) {
  Bitmap32 black(4, 4, 0), white(4, 4, kWhite);
  // The directory claims 255 x 255 for a small image: the image's own header counts.
  EncodedIconImage lying = Image(Bitmap32(3, 3, kWhite), 24);
  lying.entry.width = lying.entry.height = 255;
  const auto file = FileOf({Image(Bitmap32(2, 2, 0), 24), lying, Image(black, 4), Image(black, 8),
                            Image(white, 8), Image(Bitmap32(8, 2), 4)});
  const auto loaded = LoadPicture(file, kBackground);
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  EXPECT_EQ(loaded->pixels, black);
  EXPECT_EQ(loaded->bitDepth, 8);
}

// A 32-bit image draws by its alpha bytes, so it needs no mask, and some writers leave it out;
// an image stored as PNG has its alpha too. Both keep it, with the colour as it is stored.
TEST(OpenIconFile, A32BitOrPngImageKeepsItsAlphaEvenWithoutAMask) {
  std::vector<uint8_t> dib;
  ByteWriter out(dib);
  out.u32(40);
  out.u32(3);
  out.u32(2);  // the colour image and the mask it lacks
  out.u16(1);
  out.u16(32);
  out.fill(24, 0);
  for (uint8_t alpha : {0, 128, 255}) out.bytes(std::vector<uint8_t>{0xFF, 0x00, 0x00, alpha});
  testing::PngSpec spec = testing::SpecOf(3, 1, 8, 6);
  spec.samples = {0, 0, 255, 0, 0, 0, 255, 128, 0, 0, 255, 255};
  const std::vector<uint8_t> png = testing::MakePng(spec);
  for (const auto& [bytes, name] : {std::pair{dib, "32-bit"}, std::pair{png, "PNG"}}) {
    SCOPED_TRACE(name);
    EncodedIconImage image{.entry = {.width = 3, .height = 1, .planes = 1, .bitCount = 32},
                           .bytes = bytes};
    const auto loaded = LoadPicture(FileOf({image}), kBackground);
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    EXPECT_EQ(loaded->bitDepth, 32);
    ASSERT_EQ(loaded->pixels.width, 3);
    EXPECT_EQ(loaded->pixels.at(0, 0), MakePixelWithAlpha(0, 0, 0xFF, 0));
    EXPECT_EQ(loaded->pixels.at(1, 0), MakePixelWithAlpha(0, 0, 0xFF, 128));
    EXPECT_EQ(loaded->pixels.at(2, 0), MakePixel(0, 0, 0xFF));
  }
}

// Six bytes of zeros and small numbers begin many files, so a header whose directory does not fit
// is no icon; a file whose whole directory fits is one, and a cut image is reported as a cut icon.
TEST(OpenIconFile, IsTakenOnlyWhenItsWholeDirectoryFits) {
  const std::vector<uint8_t> header = {0, 0, 1, 0, 1, 0};
  EXPECT_EQ(DetectImageFormat(header), std::nullopt);
  const auto notAPicture = LoadPicture(header, 0);
  ASSERT_FALSE(notAPicture.ok());
  EXPECT_EQ(notAPicture.error().message,
            "The file is not a BMP, GIF, JPEG, PNG, WebP, TIFF, ICO or CUR picture.");

  auto file = EncodeIconFile(Sample(false), 1, {});
  ASSERT_TRUE(file.ok());
  std::vector<uint8_t> cut(file->bytes.begin(), file->bytes.end());
  cut.resize(cut.size() - 1);
  EXPECT_EQ(DetectImageFormat(cut), ImageFileKind::Icon);
  const auto truncated = LoadPicture(cut, 0);
  ASSERT_FALSE(truncated.ok());
  EXPECT_EQ(truncated.error().code, ErrorCode::Truncated);
  EXPECT_EQ(truncated.error().message, "The icon file is truncated.");
}

// A broken image's header is refused as a BMP picture's; colour rows or a mask that end early
// have been cut from the icon file.
TEST(OpenIconFile, RefusesABrokenImageWithItsWholeMessage) {
  constexpr size_t kImageSize = 14, kImage = 22;  // the entry's field, and the image itself
  const auto encode = [](int bits) {
    auto file = EncodeIconFile(Sample(false), bits, {.transparentColour = kKey});
    EXPECT_TRUE(file.ok());
    return std::vector<uint8_t>(file->bytes.begin(), file->bytes.end());
  };
  // 24 bits, 5 x 3: the 40-byte header, 3 colour rows of 16 bytes, 3 mask rows of 4.
  const std::vector<uint8_t> good = encode(24);
  const auto cutTo = [&](uint32_t imageSize) {
    std::vector<uint8_t> file(good.begin(), good.begin() + kImage + imageSize);
    ByteWriter(file).patch32(kImageSize, imageSize);
    return file;
  };
  const auto patched = [](std::vector<uint8_t> file, size_t at, uint32_t value) {
    ByteWriter(file).patch32(at, value);
    return file;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    std::string message;
  };
  const Case cases[] = {
      {"mask cut short", cutTo(40 + 48 + 8), "The icon file is truncated."},
      {"colour rows cut short", cutTo(40 + 20), "The icon file is truncated."},
      {"header cut short", cutTo(20), "The icon file is truncated."},
      {"unknown header size", patched(good, kImage, 66),
       "The icon file is damaged (its header size 66 is unknown)."},
      {"run-length coded", patched(encode(8), kImage + 16, 1), "The icon's image is compressed."},
      {"height without the mask", patched(good, kImage + 8, 3), "The icon's image has no mask."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto loaded = LoadPicture(c.file, kBackground);
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().message, c.message);
  }
}

TEST(OpenIconFile, OpensEveryValidIconAndCursorOfOtherProgramsAndRefusesTheMalformed) {
  std::vector<std::string> valid = testing::CorpusFiles("ico/", "valid");
  if (valid.empty()) GTEST_SKIP() << "the foreign corpus is missing";
  for (const std::string& file : testing::CorpusFiles("cur/", "valid")) valid.push_back(file);
  for (const std::string& file : valid) {
    SCOPED_TRACE(file);
    auto bytes = ReadWholeFile(file);
    ASSERT_TRUE(bytes.ok());
    const auto loaded = LoadPicture(*bytes, kBackground);
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    EXPECT_TRUE(loaded->kind == ImageFileKind::Icon || loaded->kind == ImageFileKind::Cursor);
    EXPECT_GT(loaded->bitDepth, 0);
  }
  std::vector<std::string> malformed = testing::CorpusFiles("ico/", "malformed");
  for (const std::string& file : testing::CorpusFiles("cur/", "malformed"))
    malformed.push_back(file);
  for (const std::string& file : malformed) {
    SCOPED_TRACE(file);
    auto bytes = ReadWholeFile(file);
    ASSERT_TRUE(bytes.ok());
    const auto loaded = LoadPicture(*bytes, kBackground);
    EXPECT_TRUE(!loaded.ok() && !loaded.error().message.empty());
  }
}

TEST(OpenIconFile, ACursorTakesTheHotSpotOfItsLargestImage) {
  // 256 x 256 PNG with hot spot (128,128) beside smaller images with their own.
  const auto files = testing::CorpusFiles("cur/derived/png256", "valid");
  if (files.empty()) GTEST_SKIP() << "the foreign corpus is missing";
  auto bytes = ReadWholeFile(files[0]);
  ASSERT_TRUE(bytes.ok());
  const auto loaded = LoadPicture(*bytes, kBackground);
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  EXPECT_EQ(loaded->kind, ImageFileKind::Cursor);
  EXPECT_EQ(loaded->pixels.width, 256);
  EXPECT_EQ(loaded->hotspotX, 128);
  EXPECT_EQ(loaded->hotspotY, 128);
}

}  // namespace
}  // namespace pict
