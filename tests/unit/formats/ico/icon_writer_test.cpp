#include "formats/ico/icon_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/alpha.h"
#include "core/byte_reader.h"
#include "formats/bitmap_format_writer.h"

namespace pict {
namespace {

constexpr PixelWord kBackground = MakePixel(0x10, 0x20, 0x30);

struct HeaderCase {
  SaveFormat format;
  int32_t width;
  int32_t height;
  int32_t hotspotX;
  int32_t hotspotY;
  // Expected fields of the directory, its entry and the info header.
  uint16_t type;
  uint8_t widthByte;
  uint8_t heightByte;
  uint8_t colourCount;
  uint16_t field10;  // icon: planes; cursor: hot spot x
  uint16_t field12;  // icon: bits per pixel; cursor: hot spot y
  uint32_t bytesInImage;
  uint16_t bits;
  uint32_t imageSize;
};

TEST(EncodeIconFile, DirectoryEntryAndInfoHeader) {
  const HeaderCase cases[] = {
      // 40 + 1024 palette + 32 x 32 bytes + 32 rows of 4 mask bytes.
      {SaveFormat::Icon256, 32, 32, 0, 0, 1, 32, 32, 0, 1, 8, 2216, 8, 1024},
      {SaveFormat::Cursor16, 32, 32, 5, 7, 2, 32, 32, 0, 5, 7, 40 + 64 + 512 + 128, 4, 512},
      {SaveFormat::Icon16, 32, 32, 5, 7, 1, 32, 32, 16, 1, 4, 40 + 64 + 512 + 128, 4, 512},
      {SaveFormat::IconTrueColor, 3, 2, 0, 0, 1, 3, 2, 0, 1, 24, 40 + 24 + 8, 24, 24},
      {SaveFormat::IconMonochrome, 33, 1, 0, 0, 1, 33, 1, 0, 1, 1, 40 + 8 + 8 + 8, 1, 8},
      {SaveFormat::CursorTrueColor, 1, 1, 0, 0, 2, 1, 1, 0, 0, 0, 40 + 4 + 4, 24, 4},
      {SaveFormat::Cursor256, 256, 256, 255, 255, 2, 0, 0, 0, 255, 255, 40 + 1024 + 65536 + 8192, 8,
       65536},
      {SaveFormat::CursorMonochrome, 257, 2, 0, 0, 2, 1, 2, 0, 0, 0, 40 + 8 + 72 + 72, 1, 72},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(InfoOf(c.format).filterText);
    const Bitmap32 image(c.width, c.height, MakePixel(200, 100, 50));
    const auto result =
        EncodeBitmapFormat(image, c.format, {.hotspotX = c.hotspotX, .hotspotY = c.hotspotY});
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->fileBitDepth, c.bits);
    const ByteBuffer& bytes = result->bytes;
    EXPECT_EQ(bytes.size(), 22u + c.bytesInImage);
    ByteReader r(bytes);
    EXPECT_EQ(r.u16(), 0u);
    EXPECT_EQ(r.u16(), c.type);
    EXPECT_EQ(r.u16(), 1u);
    EXPECT_EQ(r.u8(), c.widthByte);
    EXPECT_EQ(r.u8(), c.heightByte);
    EXPECT_EQ(r.u8(), c.colourCount);
    EXPECT_EQ(r.u8(), 0u);
    EXPECT_EQ(r.u16(), c.field10);
    EXPECT_EQ(r.u16(), c.field12);
    EXPECT_EQ(r.u32(), c.bytesInImage);
    EXPECT_EQ(r.u32(), 22u);
    EXPECT_EQ(r.u32(), 40u);
    EXPECT_EQ(r.s32(), c.width);
    EXPECT_EQ(r.s32(), 2 * c.height);
    EXPECT_EQ(r.u16(), 1u);
    EXPECT_EQ(r.u16(), c.bits);
    EXPECT_EQ(r.u32(), 0u);  // compression
    EXPECT_EQ(r.u32(), c.imageSize);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.u32(), 0u);  // resolution and colour counts
    EXPECT_FALSE(r.failed());
  }
}

TEST(EncodeIconFile, MonochromeIconByteForByte) {
  // Top row: black, white, background; bottom row: white, background, black.
  Bitmap32 image(3, 2);
  image.at(0, 0) = 0;
  image.at(1, 0) = 0xFFFFFF;
  image.at(2, 0) = kBackground;
  image.at(0, 1) = 0xFFFFFF;
  image.at(1, 1) = kBackground;
  image.at(2, 1) = 0;
  const ByteBuffer expected = {
      0,    0, 1, 0, 1,    0,              // reserved, icon, one image
      3,    2, 0, 0,                       // width, height, colour count, reserved
      1,    0, 1, 0,                       // planes, bits per pixel
      64,   0, 0, 0,                       // bytes in image: 40 + 8 + 8 + 8
      22,   0, 0, 0,                       // image offset
      40,   0, 0, 0, 3,    0,    0,    0,  // info header size, width
      4,    0, 0, 0, 1,    0,    1,    0,  // height of image and mask, planes, bits
      0,    0, 0, 0, 8,    0,    0,    0,  // no compression, colour image size
      0,    0, 0, 0, 0,    0,    0,    0,  // no resolution
      0,    0, 0, 0, 0,    0,    0,    0,  // no colour counts
      0,    0, 0, 0, 0xFF, 0xFF, 0xFF, 0,  // black, white
      0x80, 0, 0, 0,                       // bottom row colours: 1 0 0
      0x40, 0, 0, 0,                       // top row colours: 0 1 0
      0x40, 0, 0, 0,                       // bottom row mask: 0 1 0
      0x20, 0, 0, 0,                       // top row mask: 0 0 1
  };
  const auto result = EncodeIconFile(image, 1, {.transparentColour = kBackground});
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result->bytes, expected);

  // The image alone is the file after its directory, and its entry the one the file holds.
  const auto alone = EncodeIconImage(image, 1, {.transparentColour = kBackground});
  ASSERT_TRUE(alone.ok());
  EXPECT_EQ(alone->bytes, std::vector<uint8_t>(expected.begin() + 22, expected.end()));
  const IconDirectoryEntry& e = alone->entry;
  EXPECT_EQ(std::vector<uint32_t>({e.width, e.height, e.colourCount, e.reserved, e.planes,
                                   e.bitCount, e.bytesInImage}),
            std::vector<uint32_t>({3, 2, 0, 0, 1, 1, 64}));
}

TEST(BuildIconMask, BackgroundBecomesBlackAndMaskedOnly) {
  Bitmap32 image(3, 2);
  image.pixels = {kBackground, 0,           MakePixel(9, 8, 7),  // bottom row
                  0xFFFFFF,    kBackground, MakePixel(1, 2, 3)};
  const IconImage icon = BuildIconMask(image, kBackground);
  EXPECT_EQ(icon.colour,
            (std::vector<uint32_t>{0, 0, MakePixel(9, 8, 7), 0xFFFFFF, 0, MakePixel(1, 2, 3)}));
  EXPECT_EQ(icon.mask, (std::vector<uint8_t>{0x80, 0, 0, 0, 0x40, 0, 0, 0}));

  // The true-colour file carries exactly this colour image and mask.
  const auto file = EncodeIconFile(image, 24, {.transparentColour = kBackground});
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(std::vector<uint8_t>(file->bytes.begin() + 62, file->bytes.end()),
            (std::vector<uint8_t>{0,    0,    0,    0, 0,    0, 7, 8, 9, 0, 0, 0,  // bottom row
                                  0xFF, 0xFF, 0xFF, 0, 0,    0, 3, 2, 1, 0, 0, 0,  // top row
                                  0x80, 0,    0,    0, 0x40, 0, 0, 0}));           // mask
}

// The palette depths mask what the alpha cannot show, beside the background colour, and write
// the rest opaque.
TEST(BuildIconMask, AlphaBelowTheThresholdIsMaskedTheRestMadeOpaque) {
  struct Case {
    PixelWord pixel;
    PixelWord background;
    PixelWord colour;
    bool masked;
  };
  const Case cases[] = {
      {MakePixelWithAlpha(9, 8, 7, 127), kBackground, 0, true},
      {MakePixelWithAlpha(9, 8, 7, 128), kBackground, MakePixel(9, 8, 7), false},
      {MakePixelWithAlpha(9, 8, 7, 0), kBackground, 0, true},
      {kBackground, kBackground, 0, true},
      // Only an opaque pixel of the background colour takes the colour rule.
      {WithAlpha(kBackground, 200), kBackground, kBackground, false},
      // A transparent background colour masks no opaque pixel, black ones included.
      {MakePixel(0, 0, 0), kTransparentPixel, 0, false},
      {MakePixel(0x10, 0x20, 0x30), WithAlpha(kBackground, 0), kBackground, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.pixel << " on " << c.background);
    const IconImage icon = BuildIconMask(Bitmap32(1, 1, c.pixel), c.background);
    EXPECT_EQ(icon.colour, std::vector<uint32_t>{c.colour});
    EXPECT_EQ(icon.mask,
              (std::vector<uint8_t>{static_cast<uint8_t>(c.masked ? 0x80 : 0), 0, 0, 0}));
  }
}

// TrueColor keeps a picture's alpha in 32 bits, every colour as it is, the mask set below the
// threshold; the background colour masks nothing there.
TEST(EncodeIconImage, TrueColorWithTransparencyIsThirtyTwoBitWithAlphaAndMask) {
  Bitmap32 image(2, 1);
  image.pixels = {MakePixelWithAlpha(1, 2, 3, 100), kBackground};
  for (IconFileType type : {IconFileType::Icon, IconFileType::Cursor}) {
    const auto encoded =
        EncodeIconImage(image, 24, {.type = type, .transparentColour = kBackground});
    ASSERT_TRUE(encoded.ok());
    EXPECT_EQ(encoded->fileBitDepth, 32);
    EXPECT_EQ(encoded->entry.bitCount, type == IconFileType::Icon ? 32 : 0);
    EXPECT_EQ(encoded->entry.bytesInImage, 40u + 8u + 4u);
    ByteReader in(encoded->bytes);
    in.skip(14);
    EXPECT_EQ(in.u16(), 32);  // biBitCount
    EXPECT_EQ(
        std::vector<uint8_t>(encoded->bytes.begin() + 40, encoded->bytes.end()),
        (std::vector<uint8_t>{3, 2, 1, 100, 0x30, 0x20, 0x10, 0xFF,  // blue, green, red, alpha
                              0x80, 0, 0, 0}));                      // mask
  }
}

TEST(EncodeIconFile, EntryNearestToBlackBecomesBlack) {
  // Sixteen greys fill a 16-colour palette; the darkest, (5, 5, 5), is replaced by black and
  // its pixels are written with black's index.
  Bitmap32 image(16, 2);
  for (int32_t x = 0; x < 16; ++x) {
    const uint32_t v = 16 * static_cast<uint32_t>(x) + 5;
    image.at(x, 0) = image.at(x, 1) = MakePixel(v, v, v);
  }
  const auto result = EncodeIconFile(image, 4, {.transparentColour = 0xFFFFFF});
  ASSERT_TRUE(result.ok());
  const ByteBuffer& bytes = result->bytes;
  std::vector<uint32_t> palette;
  for (int i = 0; i < 16; ++i) {
    const uint8_t* e = &bytes[62 + 4 * i];
    palette.push_back(MakePixel(e[2], e[1], e[0]));
  }
  EXPECT_EQ(std::count(palette.begin(), palette.end(), 0u), 1);
  EXPECT_EQ(std::count(palette.begin(), palette.end(), MakePixel(5, 5, 5)), 0);
  const uint8_t* row = &bytes[62 + 64];  // bottom row, two pixels per byte
  for (int32_t x = 0; x < 16; ++x) {
    const uint8_t index = (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F;
    const uint32_t v = 16 * static_cast<uint32_t>(x) + 5;
    EXPECT_EQ(palette[index], x == 0 ? 0u : MakePixel(v, v, v)) << x;
  }
}

TEST(EncodeIconFile, RefusesWhatItCannotWrite) {
  Bitmap32 shortBuffer(2, 2);
  shortBuffer.pixels.pop_back();
  const struct {
    const char* name;
    Bitmap32 image;
    int bits;
    IconFileOptions options;
  } cases[] = {
      {"32 bits", Bitmap32(1, 1), 32, {}},
      {"buffer shorter than the size", shortBuffer, 8, {}},
      {"negative hot spot", Bitmap32(4, 4), 24, {.type = IconFileType::Cursor, .hotspotX = -1}},
      {"hot spot beyond 16 bits",
       Bitmap32(4, 4),
       24,
       {.type = IconFileType::Cursor, .hotspotY = 65536}},
  };
  for (const auto& c : cases) {
    const auto result = EncodeIconFile(c.image, c.bits, c.options);
    ASSERT_FALSE(result.ok()) << c.name;
    EXPECT_EQ(result.error().code, ErrorCode::InvalidArgument) << c.name;
  }
}

}  // namespace
}  // namespace pict
