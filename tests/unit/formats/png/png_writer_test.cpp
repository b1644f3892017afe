#include "formats/png/png_writer.h"

#include <gtest/gtest.h>

#include "formats/png/png_reader.h"

namespace pict {
namespace {

// The IHDR fields after the signature, the chunk's length and its type.
uint8_t BitDepthOf(const std::vector<uint8_t>& png) {
  return png.at(24);
}
uint8_t ColourTypeOf(const std::vector<uint8_t>& png) {
  return png.at(25);
}

// `count` distinct colours, black and white among them, repeated over a picture with rows of
// odd length.
Bitmap32 WithColours(uint32_t count) {
  Bitmap32 image(17, 23);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const uint32_t k = static_cast<uint32_t>(i % count);
    image.pixels[i] = k == 0 ? 0x00FFFFFFu : (k * 0x010203u) & kColorMask;
  }
  return image;
}

// Up to 256 colours take an 8-bit palette, one more takes RGB; both read back exactly.
TEST(EncodePng, PaletteUpToTwoHundredFiftySixColoursElseRgb) {
  struct Case {
    uint32_t colours;
    int depth;
    uint8_t colourType;
  };
  for (const Case c :
       {Case{1, 8, 3}, Case{2, 8, 3}, Case{256, 8, 3}, Case{257, 24, 2}, Case{391, 24, 2}}) {
    SCOPED_TRACE(c.colours);
    const Bitmap32 image = WithColours(c.colours);
    const auto encoded = EncodePng(image);
    ASSERT_TRUE(encoded.ok()) << encoded.error().message;
    EXPECT_EQ(encoded->fileBitDepth, c.depth);
    EXPECT_EQ(BitDepthOf(encoded->bytes), 8);
    EXPECT_EQ(ColourTypeOf(encoded->bytes), c.colourType);
    const auto decoded = DecodePng(encoded->bytes, 0x00FF00FFu);
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    EXPECT_EQ(decoded->pixels, image);
  }
}

TEST(EncodePng, SinglePixelAndSingleRowPictures) {
  for (const Bitmap32& image : {Bitmap32(1, 1, 0x00123456u), Bitmap32(300, 1, 0)}) {
    Bitmap32 copy = image;
    for (size_t i = 0; i < copy.pixels.size(); ++i) copy.pixels[i] = static_cast<uint32_t>(i * 977);
    const auto encoded = EncodePng(copy);
    ASSERT_TRUE(encoded.ok());
    const auto decoded = DecodePng(encoded->bytes, 0);
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    EXPECT_EQ(decoded->pixels, copy);
  }
}

}  // namespace
}  // namespace pict
