#include "formats/png/png_writer.h"

#include <gtest/gtest.h>
#include <spng.h>

#include <random>
#include <vector>

#include <zlib.h>

#include "core/alpha.h"
#include "core/parallel.h"
#include "formats/png/png_reader.h"
#include "support/thread_start_failures.h"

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

// The files libspng wrote for this writer, row by row, with the same choices: the bytes every
// saved PNG must keep, whichever threads make and deflate its rows.
ByteBuffer LibspngFile(const Bitmap32& image, uint8_t colourType, int level, int strategy,
                       int filters) {
  spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
  spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
  spng_set_option(ctx, SPNG_IMG_COMPRESSION_LEVEL, level);
  spng_set_option(ctx, SPNG_IMG_COMPRESSION_STRATEGY, strategy);
  spng_set_option(ctx, SPNG_FILTER_CHOICE, filters);
  spng_ihdr ihdr{};
  ihdr.width = static_cast<uint32_t>(image.width);
  ihdr.height = static_cast<uint32_t>(image.height);
  ihdr.bit_depth = 8;
  ihdr.color_type = colourType;
  spng_set_ihdr(ctx, &ihdr);
  std::vector<uint32_t> colours;  // in order of first appearance, as the writer numbers them
  if (colourType == SPNG_COLOR_TYPE_INDEXED) {
    for (uint32_t pixel : image.pixels)
      if (std::find(colours.begin(), colours.end(), pixel) == colours.end())
        colours.push_back(pixel);
    spng_plte plte{};
    spng_trns trns{};
    plte.n_entries = static_cast<uint32_t>(colours.size());
    for (size_t i = 0; i < colours.size(); ++i) {
      plte.entries[i] = {static_cast<uint8_t>(RedOf(colours[i])),
                         static_cast<uint8_t>(GreenOf(colours[i])),
                         static_cast<uint8_t>(BlueOf(colours[i])), 255};
      trns.type3_alpha[i] = static_cast<uint8_t>(AlphaOf(colours[i]));
      if (!IsOpaque(colours[i])) trns.n_type3_entries = static_cast<uint32_t>(i + 1);
    }
    spng_set_plte(ctx, &plte);
    if (trns.n_type3_entries > 0) spng_set_trns(ctx, &trns);
  }
  spng_encode_image(ctx, nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);
  const size_t channels = colourType == SPNG_COLOR_TYPE_INDEXED ? 1 : colourType == 2 ? 3 : 4;
  std::vector<uint8_t> row(static_cast<size_t>(image.width) * channels);
  for (int32_t y = 0; y < image.height; ++y) {
    for (int32_t x = 0; x < image.width; ++x) {
      const uint32_t pixel = image.at(x, y);
      uint8_t* out = row.data() + static_cast<size_t>(x) * channels;
      if (channels == 1) {
        out[0] = static_cast<uint8_t>(std::find(colours.begin(), colours.end(), pixel) -
                                      colours.begin());
        continue;
      }
      out[0] = static_cast<uint8_t>(RedOf(pixel));
      out[1] = static_cast<uint8_t>(GreenOf(pixel));
      out[2] = static_cast<uint8_t>(BlueOf(pixel));
      if (channels == 4) out[3] = static_cast<uint8_t>(AlphaOf(pixel));
    }
    spng_encode_row(ctx, row.data(), row.size());
  }
  size_t length = 0;
  int error = 0;
  auto* bytes = static_cast<uint8_t*>(spng_get_png_buffer(ctx, &length, &error));
  ByteBuffer file(bytes, bytes + length);
  free(bytes);
  spng_ctx_free(ctx);
  return file;
}

// Pictures of each kind the writer tells apart, several bands tall,
// at awkward widths.
struct Fixture {
  const char* name;
  Bitmap32 image;
  uint8_t colourType;
  int level;
  int strategy;
  int filters;
};

std::vector<Fixture> Fixtures() {
  std::mt19937 random(11);
  Bitmap32 photo(801, 790);
  for (int32_t y = 0; y < photo.height; ++y)
    for (int32_t x = 0; x < photo.width; ++x)
      photo.at(x, y) = MakePixel((x / 3 + random() % 9) & 0xFF, (y / 2 + random() % 9) & 0xFF,
                                 (x + y + random() % 9) & 0xFF);
  Bitmap32 translucent = photo;
  for (size_t i = 0; i < translucent.pixels.size(); ++i)
    translucent.pixels[i] = WithAlpha(translucent.pixels[i], static_cast<uint32_t>(i % 251));
  std::vector<uint32_t> colours(300);
  for (uint32_t& c : colours) c = random() & kColorMask;
  Bitmap32 drawing(30001, 40);
  for (int32_t y = 0; y < drawing.height; ++y)
    for (int32_t x = 0; x < drawing.width; ++x)
      drawing.at(x, y) = colours[static_cast<size_t>(x + y * 37) % colours.size()];
  Bitmap32 indexed(1001, 600);
  for (size_t i = 0; i < indexed.pixels.size(); ++i)
    indexed.pixels[i] = WithAlpha((i * 7 % 100) * 0x010305u & kColorMask, i % 2 == 0 ? 128 : 255);
  std::vector<Fixture> fixtures;
  fixtures.push_back(
      {"photo", photo, SPNG_COLOR_TYPE_TRUECOLOR, 1, Z_RLE, SPNG_FILTER_CHOICE_PAETH});
  fixtures.push_back({"translucent photo", translucent, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 1, Z_RLE,
                      SPNG_FILTER_CHOICE_PAETH});
  fixtures.push_back({"drawing", drawing, SPNG_COLOR_TYPE_TRUECOLOR, 6, Z_DEFAULT_STRATEGY,
                      SPNG_FILTER_CHOICE_NONE});
  fixtures.push_back({"palette with alpha", indexed, SPNG_COLOR_TYPE_INDEXED, 4, Z_DEFAULT_STRATEGY,
                      SPNG_FILTER_CHOICE_NONE});
  fixtures.push_back({"one pixel", Bitmap32(1, 1, 0x00123456u), SPNG_COLOR_TYPE_INDEXED, 4,
                      Z_DEFAULT_STRATEGY, SPNG_FILTER_CHOICE_NONE});
  return fixtures;
}

// The bytes stay those libspng wrote on one thread, for every worker count (three gives more
// bands than the threads hold at once) and when the system has no threads to give.
TEST(EncodePng, KeepsTheBytesOfTheRowByRowWriterOnAnyThreads) {
  for (const Fixture& f : Fixtures()) {
    SCOPED_TRACE(f.name);
    const ByteBuffer expected = LibspngFile(f.image, f.colourType, f.level, f.strategy, f.filters);
    for (const unsigned workers : {1u, 3u, 16u}) {
      const ScopedThreadWorkerLimit limit(workers);
      const auto encoded = EncodePng(f.image);
      ASSERT_TRUE(encoded.ok()) << encoded.error().message;
      EXPECT_TRUE(encoded->bytes == std::vector<uint8_t>(expected.begin(), expected.end()))
          << workers << " workers";
    }
    const ScopedThreadWorkerLimit limit(4);
    for (const ThreadStartShortage& shortage : kThreadStartShortages) {
      const ScopedThreadStartFailures failures(kEveryLaterStart, shortage.started);
      const auto encoded = EncodePng(f.image);
      ASSERT_TRUE(encoded.ok()) << encoded.error().message;
      EXPECT_TRUE(encoded->bytes == std::vector<uint8_t>(expected.begin(), expected.end()))
          << shortage.name;
    }
  }
}

}  // namespace
}  // namespace pict
