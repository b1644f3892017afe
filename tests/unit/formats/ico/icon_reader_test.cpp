#include "formats/ico/icon_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/ico/icon_writer.h"

namespace pict {
namespace {

constexpr PixelWord kKey = MakePixel(0xFF, 0x00, 0xFF);
constexpr PixelWord kRed = MakePixel(0xFF, 0, 0);
constexpr PixelWord kWhite = 0x00FFFFFF;

// 5 x 3 (rows of odd length that need padding at every depth): the key colour on a diagonal,
// red and white elsewhere.
Bitmap32 Sample() {
  Bitmap32 b(5, 3);
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 5; ++x) b.at(x, y) = x == y ? kKey : (x % 2 ? kRed : kWhite);
  return b;
}

std::vector<uint8_t> IconFile(const Bitmap32& image, int bits, IconFileOptions options) {
  options.transparentColour = kKey;
  auto file = EncodeIconFile(image, bits, options);
  EXPECT_TRUE(file.ok());
  return file.ok() ? std::vector<uint8_t>(file->bytes.begin(), file->bytes.end())
                   : std::vector<uint8_t>{};
}

TEST(DecodeIconImage, GivesBackTheColoursAndTheMaskAtEveryDepth) {
  // At 1 bit red becomes black, the nearer of the two-colour palette's entries.
  for (int bits : {24, 4, 1}) {
    SCOPED_TRACE(bits);
    const auto decoded = DecodeIconImage(IconFile(Sample(), bits, {}), 0);
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    const Bitmap32 source = Sample();
    for (int32_t y = 0; y < 3; ++y) {
      for (int32_t x = 0; x < 5; ++x) {
        const bool transparent = source.at(x, y) == kKey;
        const PixelWord colour = bits == 1 && source.at(x, y) == kRed ? 0 : source.at(x, y);
        EXPECT_EQ(decoded->mask.at(x, y), transparent ? kWhite : 0u) << x << "," << y;
        EXPECT_EQ(decoded->colour.at(x, y), transparent ? 0u : colour) << x << "," << y;
      }
    }
  }
}

TEST(DecodeIconImage, CursorKeepsItsHotSpot) {
  IconFileOptions cursor;
  cursor.type = IconFileType::Cursor;
  cursor.hotspotX = 4;
  cursor.hotspotY = 2;
  const auto decoded = DecodeIconImage(IconFile(Sample(), 1, cursor), 0);
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(decoded->hotspotX, 4);
  EXPECT_EQ(decoded->hotspotY, 2);
}

TEST(DecodeIconImage, RefusesDamagedFiles) {
  const std::vector<uint8_t> good = IconFile(Sample(), 24, {});
  // The mask's last row (4 bytes, the first of them needed) ends the file.
  std::vector<uint8_t> maskCut = good;
  maskCut.resize(good.size() - 4);
  maskCut[14] = static_cast<uint8_t>(maskCut[14] - 4);  // the entry's image size follows the cut
  std::vector<uint8_t> noMask = good;
  noMask[6 + 16 + 8] = 1;  // the header's height: the colour image alone, one row
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    size_t index;
    std::string message;
  };
  const Case cases[] = {
      {"index past the last image", good, 1, "The icon has no such image."},
      {"mask cut short", maskCut, 0, "The icon file is truncated."},
      {"height without the mask", noMask, 0, "The icon's image has no mask."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto decoded = DecodeIconImage(c.file, c.index);
    ASSERT_FALSE(decoded.ok());
    EXPECT_EQ(decoded.error().message, c.message);
  }
}

TEST(DrawIconPicture, KeepsWhatLiesUnderTransparentPixelsAndClips) {
  const auto icon = DecodeIconImage(IconFile(Sample(), 24, {}), 0);
  ASSERT_TRUE(icon.ok());
  const PixelWord under = MakePixel(1, 2, 3);
  Bitmap32 target(4, 4, under);
  // One column and one row of the icon lie outside the target.
  DrawIconPicture(target, icon.value(), -1, 2);
  const Bitmap32 source = Sample();
  for (int32_t y = 0; y < 4; ++y) {
    for (int32_t x = 0; x < 4; ++x) {
      const int32_t ix = x + 1, iy = y - 2;
      PixelWord expected = under;
      if (iy >= 0 && iy < 3 && source.at(ix, iy) != kKey) expected = source.at(ix, iy);
      EXPECT_EQ(target.at(x, y), expected) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace pict
