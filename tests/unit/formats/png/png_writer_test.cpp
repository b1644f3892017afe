#include "formats/png/png_writer.h"

#include <gtest/gtest.h>
#include <spng.h>

#include <random>
#include <vector>

#include "formats/png/png_reader.h"

namespace pict {
namespace {

// The IHDR fields after the signature, the chunk's length and its type.
uint8_t BitDepthOf(const ByteBuffer& png) {
  return png.at(24);
}
uint8_t ColourTypeOf(const ByteBuffer& png) {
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
    const auto decoded = DecodePng(encoded->bytes);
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
    const auto decoded = DecodePng(encoded->bytes);
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    EXPECT_EQ(decoded->pixels, copy);
  }
}

// The filter type of every row of a PNG file without interlacing.
std::vector<int> RowFilters(const ByteBuffer& png) {
  spng_ctx* ctx = spng_ctx_new(0);
  spng_set_png_buffer(ctx, png.data(), png.size());
  spng_ihdr ihdr{};
  std::vector<int> filters;
  if (spng_get_ihdr(ctx, &ihdr) == SPNG_OK &&
      spng_decode_image(ctx, nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_PROGRESSIVE) == SPNG_OK) {
    std::vector<uint8_t> row(size_t{ihdr.width} * 4);
    spng_row_info info{};
    while (spng_get_row_info(ctx, &info) == SPNG_OK) {
      filters.push_back(info.filter);
      if (spng_decode_row(ctx, row.data(), row.size()) != SPNG_OK) break;
    }
  }
  spng_ctx_free(ctx);
  return filters;
}

// Photos are written with every row predicted (Paeth, filter 4); pictures that repeat runs of
// pixels, as screenshots and drawings do, with unfiltered rows (filter 0). Both read back exactly.
TEST(EncodePng, PredictsPhotosAndLeavesRepeatingPicturesUnfiltered) {
  std::mt19937 random(7);
  Bitmap32 photo(300, 200);
  for (int32_t y = 0; y < photo.height; ++y)
    for (int32_t x = 0; x < photo.width; ++x)
      photo.at(x, y) = MakePixel(x * 250 / 300 + random() % 5, y + random() % 5, 90);
  // Rows of 300 random colours over and over, each row shifted against the one above.
  std::vector<uint32_t> colours(300);
  for (uint32_t& c : colours) c = random() & kColorMask;
  Bitmap32 drawing(900, 200);
  for (int32_t y = 0; y < drawing.height; ++y)
    for (int32_t x = 0; x < drawing.width; ++x)
      drawing.at(x, y) = colours[static_cast<size_t>(x + y * 37) % colours.size()];

  struct Case {
    const Bitmap32* image;
    int filter;
  };
  for (const Case c : {Case{&photo, 4}, Case{&drawing, 0}}) {
    SCOPED_TRACE(c.filter);
    const auto encoded = EncodePng(*c.image);
    ASSERT_TRUE(encoded.ok());
    EXPECT_EQ(RowFilters(encoded->bytes), std::vector<int>(200, c.filter));
    const auto decoded = DecodePng(encoded->bytes);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded->pixels, *c.image);
  }
}

}  // namespace
}  // namespace pict
