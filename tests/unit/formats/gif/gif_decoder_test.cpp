#include "formats/gif/gif_decoder.h"

#include <gtest/gtest.h>

#include <random>

#include "core/alpha.h"
#include "unit/formats/gif/gif_builder.h"

namespace pict {
namespace {

using testing::EncodeLzw;
using testing::GifBuilder;
using testing::GifCode;

constexpr PixelWord kWhite = 0x00FFFFFFu;
constexpr PixelWord kRed = 0x00FF0000u;
constexpr PixelWord kBlue = 0x000000FFu;
constexpr PixelWord kGreen = 0x0000FF00u;
const std::vector<uint32_t> kFourColors = {0x00101010u, 0x00202020u, 0x00303030u, 0x00404040u};

std::vector<uint32_t> RandomPalette(size_t n, std::mt19937& rng) {
  std::vector<uint32_t> colors(n);
  for (auto& c : colors) c = rng() & kColorMask;
  return colors;
}

// Codes CLEAR a b ... END for a stream of minimum code size 2 that adds no entries beyond 7,
// so every code is 3 bits wide.
std::vector<GifCode> ThreeBitCodes(std::initializer_list<uint32_t> values) {
  std::vector<GifCode> codes{{4, 3}};
  for (uint32_t v : values) codes.push_back({v, 3});
  codes.push_back({5, 3});
  return codes;
}

struct RoundTripCase {
  uint16_t width;
  uint16_t height;
  uint32_t colors;
  uint8_t minCodeSize;
  bool interlaced;
  bool fillsTable;  // the data reach code 4095 and go on without a clear code
};

class GifRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Random pixels through a reference encoder and back: every string-table path of the decoder
// (new strings, the repeated-string case, a full table) meets random data.
TEST_P(GifRoundTrip, DecodesWhatTheReferenceEncoderWrote) {
  const RoundTripCase c = GetParam();
  std::mt19937 rng(c.width * 131 + c.height);
  const auto palette = RandomPalette(c.colors, rng);
  std::vector<uint8_t> indices(size_t{c.width} * c.height);
  // Short runs of one index, so that long strings and the repeated-string case occur.
  for (size_t i = 0; i < indices.size(); ++i) {
    indices[i] =
        (i > 0 && rng() % 3 == 0) ? indices[i - 1] : static_cast<uint8_t>(rng() % c.colors);
  }
  bool filled = false;
  // An interlaced file stores rows in pass order.
  std::vector<uint32_t> stored;
  for (uint32_t start : {0u, 4u, 2u, 1u}) {
    const uint32_t step = start == 0 ? 8 : start == 4 ? 8 : start == 2 ? 4 : 2;
    for (uint32_t y = start; y < c.height; y += step) stored.push_back(y);
  }
  if (!c.interlaced) {
    stored.clear();
    for (uint32_t y = 0; y < c.height; ++y) stored.push_back(y);
  }
  std::vector<uint8_t> stream;
  for (uint32_t y : stored) {
    stream.insert(stream.end(), indices.begin() + y * c.width, indices.begin() + (y + 1) * c.width);
  }
  const auto file = GifBuilder(c.width, c.height, palette)
                        .image(0, 0, c.width, c.height, c.minCodeSize,
                               EncodeLzw(stream, c.minCodeSize, &filled), {}, c.interlaced)
                        .finish();
  ASSERT_EQ(filled, c.fillsTable);

  auto picture = DecodeGif(file, kWhite);
  ASSERT_TRUE(picture.ok()) << picture.error().message;
  ASSERT_EQ(picture->width, c.width);
  ASSERT_EQ(picture->height, c.height);
  for (int32_t y = 0; y < c.height; ++y) {
    for (int32_t x = 0; x < c.width; ++x) {
      ASSERT_EQ(picture->at(x, y), palette[indices[y * c.width + x]]) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GifRoundTrip,
                         ::testing::Values(RoundTripCase{1, 1, 2, 2, false, false},
                                           RoundTripCase{33, 7, 4, 2, false, false},
                                           RoundTripCase{70, 46, 16, 4, true, false},
                                           RoundTripCase{12, 12, 2, 2, true, false},
                                           RoundTripCase{300, 200, 256, 8, false, true},
                                           RoundTripCase{400, 300, 4, 2, true, true}));

TEST(GifDecoder, RepeatedStringCodeEqualToNextFree) {
  // CLEAR 0 6 END: 6 is the next free code, the previous string (0) plus its own first byte.
  const auto file =
      GifBuilder(3, 1, {kRed, kBlue}).image(0, 0, 3, 1, 2, ThreeBitCodes({0, 6})).finish();
  auto picture = DecodeGif(file, kWhite);
  ASSERT_TRUE(picture.ok()) << picture.error().message;
  EXPECT_EQ(picture->pixels, (LargeVector<uint32_t>{kRed, kRed, kRed}));
}

TEST(GifDecoder, InterlacedRowsComeInFourPasses) {
  // Twelve one-pixel rows; the n-th stored row gets index n, so each output row shows which
  // position in the stream it came from.
  std::vector<uint32_t> palette(16);
  for (uint32_t i = 0; i < 16; ++i) palette[i] = i;
  std::vector<uint8_t> stream(12);
  for (uint8_t i = 0; i < 12; ++i) stream[i] = i;
  const auto file =
      GifBuilder(1, 12, palette).image(0, 0, 1, 12, 4, EncodeLzw(stream, 4), {}, true).finish();
  auto picture = DecodeGif(file, kWhite);
  ASSERT_TRUE(picture.ok()) << picture.error().message;
  // Pass 1 rows 0 and 8, pass 2 row 4, pass 3 rows 2, 6, 10, pass 4 the odd rows.
  const uint32_t storedPosition[12] = {0, 6, 3, 7, 2, 8, 4, 9, 1, 10, 5, 11};
  for (int32_t y = 0; y < 12; ++y) EXPECT_EQ(picture->at(0, y), storedPosition[y]) << "row " << y;
}

TEST(GifDecoder, ImageIsPlacedOnTheLogicalScreenOverTheBackground) {
  const std::vector<uint8_t> indices(4 * 3, 1);
  const auto file =
      GifBuilder(20, 10, {kRed, kBlue}).image(10, 5, 4, 3, 2, EncodeLzw(indices, 2)).finish();
  auto picture = DecodeGif(file, kGreen);
  ASSERT_TRUE(picture.ok()) << picture.error().message;
  ASSERT_EQ(picture->width, 20);
  ASSERT_EQ(picture->height, 10);
  for (int32_t y = 0; y < 10; ++y) {
    for (int32_t x = 0; x < 20; ++x) {
      const bool inside = x >= 10 && x < 14 && y >= 5 && y < 8;
      ASSERT_EQ(picture->at(x, y), inside ? kBlue : kGreen) << x << "," << y;
    }
  }
}

// The transparent index is transparent with its own colour, whatever the background; the
// screen around the image keeps the background.
TEST(GifDecoder, TransparentIndexGivesTransparentPixels) {
  const auto file = GifBuilder(4, 1, {kRed, kBlue})
                        .graphicControl(true, 1)
                        .image(0, 0, 3, 1, 2, ThreeBitCodes({0, 1, 0}))
                        .finish();
  for (PixelWord background : {kWhite, kGreen}) {
    auto picture = DecodeGif(file, background);
    ASSERT_TRUE(picture.ok()) << picture.error().message;
    EXPECT_EQ(picture->pixels,
              (LargeVector<uint32_t>{kRed, MakePixelWithAlpha(0, 0, 255, 0), kRed, background}));
  }
}

TEST(GifDecoder, ColourTablesAndIndicesBeyondThem) {
  // The global table has 4 entries: index 7 shows black. The local table of 2 entries
  // replaces entries 0 and 1 only, so index 3 still comes from the global table.
  const auto globalOnly = GifBuilder(3, 1, kFourColors)
                              .image(0, 0, 3, 1, 3, {{8, 4}, {7, 4}, {3, 4}, {0, 4}, {9, 4}})
                              .finish();
  auto picture = DecodeGif(globalOnly, kWhite);
  ASSERT_TRUE(picture.ok()) << picture.error().message;
  EXPECT_EQ(picture->pixels, (LargeVector<uint32_t>{0, kFourColors[3], kFourColors[0]}));

  const auto withLocal = GifBuilder(3, 1, kFourColors)
                             .image(0, 0, 3, 1, 2, ThreeBitCodes({0, 1, 3}), {kRed, kBlue})
                             .finish();
  picture = DecodeGif(withLocal, kWhite);
  ASSERT_TRUE(picture.ok()) << picture.error().message;
  EXPECT_EQ(picture->pixels, (LargeVector<uint32_t>{kRed, kBlue, kFourColors[3]}));

  // Without any table every index is black.
  const auto noTable = GifBuilder(2, 1, {}).image(0, 0, 2, 1, 2, ThreeBitCodes({0, 3})).finish();
  picture = DecodeGif(noTable, kWhite);
  ASSERT_TRUE(picture.ok()) << picture.error().message;
  EXPECT_EQ(picture->pixels, (LargeVector<uint32_t>{0, 0}));
}

TEST(GifDecoder, OnlyTheFirstImageIsDrawnAndVersionsReadAlike) {
  for (const char* version : {"GIF87a", "GIF89a"}) {
    SCOPED_TRACE(version);
    // The second image covers the screen with transparent blue pixels; none of it shows.
    const auto file = GifBuilder(2, 1, {kRed, kBlue}, version)
                          .comment({'h', 'i'})
                          .image(0, 0, 2, 1, 2, ThreeBitCodes({0, 0}))
                          .graphicControl(true, 0)
                          .image(0, 0, 2, 1, 2, ThreeBitCodes({1, 0}))
                          .finish();
    auto picture = DecodeGif(file, kWhite);
    ASSERT_TRUE(picture.ok()) << picture.error().message;
    EXPECT_EQ(picture->pixels, (LargeVector<uint32_t>{kRed, kRed}));
  }
}

TEST(GifDecoder, RecoversWhereTheDataFallShort) {
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    LargeVector<uint32_t> expected;
  };
  const std::vector<Case> cases = {
      {"the end code after one of three pixels",
       GifBuilder(3, 1, {kRed, kBlue}).image(0, 0, 3, 1, 2, ThreeBitCodes({1})).finish(),
       {kBlue, kWhite, kWhite}},
      {"an image reaching past the right and bottom edges",
       GifBuilder(2, 2, {kRed, kBlue})
           .image(1, 1, 3, 3, 2, EncodeLzw(std::vector<uint8_t>(9, 1), 2))
           .finish(),
       {kWhite, kBlue, kWhite, kWhite}},  // bottom row first
      {"an image placed wholly off the screen",
       GifBuilder(2, 1, {kRed, kBlue}).image(60000, 60000, 1, 1, 2, ThreeBitCodes({1})).finish(),
       {kWhite, kWhite}},
      {"an image of width 0",
       GifBuilder(2, 1, {kRed, kBlue}).image(0, 0, 0, 1, 2, ThreeBitCodes({1})).finish(),
       {kWhite, kWhite}},
      {"no trailer after the first image",
       [] {
         auto f =
             GifBuilder(2, 1, {kRed, kBlue}).image(0, 0, 2, 1, 2, ThreeBitCodes({1, 0})).finish();
         f.pop_back();
         return f;
       }(),
       {kBlue, kRed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto picture = DecodeGif(c.file, kWhite);
    ASSERT_TRUE(picture.ok()) << picture.error().message;
    EXPECT_EQ(picture->pixels, c.expected);
  }
}

// Peers write a first image of no pixels in several ways; each opens as the logical screen in
// the background colour, whatever follows the image's descriptor.
TEST(GifDecoder, FirstImageOfNoPixelsShowsTheBackground) {
  constexpr PixelWord kBackground = 0x00123456u;
  const std::vector<std::vector<uint8_t>> files = {
      // Width 0 with a colour table and a data stream of its own.
      GifBuilder(3, 2, {kRed, kBlue})
          .image(0, 0, 0, 2, 2, ThreeBitCodes({}), {kRed, kBlue})
          .finish(),
      // Height 0, its descriptor announcing a local table that is not there.
      GifBuilder(3, 2, {kRed, kBlue}).raw({0x2C, 0, 0, 0, 0, 1, 0, 0, 0, 0x80}).finish(),
      // Both 0, and the file ends right after the descriptor.
      GifBuilder(3, 2, {kRed, kBlue}).raw({0x2C, 0, 0, 0, 0, 0, 0, 0, 0, 0}).finish(),
  };
  for (size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(i);
    std::vector<uint8_t> file = files[i];
    if (i == 2) file.pop_back();  // no trailer either
    auto picture = DecodeGif(file, kBackground);
    ASSERT_TRUE(picture.ok()) << picture.error().message;
    EXPECT_EQ(picture.value(), Bitmap32(3, 2, kBackground));
  }
}

TEST(GifDecoder, RefusesBrokenFiles) {
  const auto good =
      GifBuilder(3, 1, {kRed, kBlue}).image(0, 0, 3, 1, 2, ThreeBitCodes({0, 0, 0})).finish();
  const auto huge = GifBuilder(26400, 29281, {kRed, kBlue}).finish();
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    ErrorCode code;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"wrong signature",
       {'G', 'I', 'F', '7', '9', 'a'},
       ErrorCode::Malformed,
       "The file is not a GIF picture."},
      {"cut in the screen descriptor",
       {good.begin(), good.begin() + 9},
       ErrorCode::Truncated,
       "The GIF file is truncated."},
      {"cut in the global colour table",
       {good.begin(), good.begin() + 15},
       ErrorCode::Truncated,
       "The GIF file is truncated."},
      {"cut in the image data",
       {good.begin(), good.end() - 3},
       ErrorCode::Truncated,
       "The GIF file is truncated."},
      {"no image", GifBuilder(3, 1, {kRed, kBlue}).comment({'x'}).finish(), ErrorCode::Malformed,
       "The GIF file holds no image."},
      {"an unknown block", GifBuilder(3, 1, {kRed, kBlue}).raw({0x99}).finish(),
       ErrorCode::Malformed, "The GIF file is damaged (unknown block 0x99)."},
      {"an unknown block after the first image",
       GifBuilder(3, 1, {kRed, kBlue})
           .image(0, 0, 3, 1, 2, ThreeBitCodes({0, 0, 0}))
           .raw({0x00})
           .finish(),
       ErrorCode::Malformed, "The GIF file is damaged (unknown block 0x00)."},
      {"a code above the next free code",
       GifBuilder(3, 1, {kRed, kBlue}).image(0, 0, 3, 1, 2, ThreeBitCodes({0, 7})).finish(),
       ErrorCode::Malformed, "The GIF image data are damaged."},
      {"a first code that names a string not yet made",
       GifBuilder(3, 1, {kRed, kBlue}).image(0, 0, 3, 1, 2, ThreeBitCodes({6})).finish(),
       ErrorCode::Malformed, "The GIF image data are damaged."},
      {"minimum code size 1",
       GifBuilder(3, 1, {kRed, kBlue}).image(0, 0, 3, 1, 1, ThreeBitCodes({0})).finish(),
       ErrorCode::Malformed, "The GIF image data are damaged."},
      {"minimum code size 12",
       GifBuilder(3, 1, {kRed, kBlue}).image(0, 0, 3, 1, 12, ThreeBitCodes({0})).finish(),
       ErrorCode::Malformed, "The GIF image data are damaged."},
      // A file that ends before its first image is cut, whatever size its header claims.
      {"a huge screen cut in its colour table",
       {huge.begin(), huge.begin() + 14},
       ErrorCode::Truncated,
       "The GIF file is truncated."},
      {"a huge screen cut at its first image",
       GifBuilder(65535, 65535, {}).raw({0x2C, 0, 0}).finish(), ErrorCode::Truncated,
       "The GIF file is truncated."},
      {"a screen over the size limit",
       GifBuilder(40000, 40000, {kRed, kBlue}).image(0, 0, 1, 1, 2, ThreeBitCodes({0})).finish(),
       ErrorCode::TooLarge, nullptr},
      {"a screen of width 0",
       GifBuilder(0, 1, {kRed, kBlue}).image(0, 0, 1, 1, 2, ThreeBitCodes({0})).finish(),
       ErrorCode::InvalidArgument, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto picture = DecodeGif(c.file, kWhite);
    ASSERT_FALSE(picture.ok());
    EXPECT_EQ(picture.error().code, c.code);
    if (c.message != nullptr) {
      EXPECT_EQ(picture.error().message, c.message);
    }
  }
}

}  // namespace
}  // namespace pict
