#include "formats/bmp/bmp_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "core/alpha.h"
#include "core/byte_reader.h"
#include "core/parallel.h"
#include "formats/bmp/bmp_reader.h"
#include "formats/dib/bmp_pixels.h"
#include "unit/formats/bmp/bmp_builder.h"

namespace pict {
namespace {

std::vector<uint8_t> Encode(const Bitmap32& image, int bitsPerPixel) {
  auto result = EncodeBmp(image, bitsPerPixel);
  EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
  if (!result.ok()) return {};
  EXPECT_EQ(result->fileBitDepth, bitsPerPixel);
  return {result->bytes.begin(), result->bytes.end()};
}

// The 54 bytes of file header and info header for an image without compression.
std::vector<uint8_t> Headers(uint32_t fileSize, uint32_t offBits, int32_t width, int32_t height,
                             uint16_t bits, uint32_t imageSize, uint32_t colours) {
  std::vector<uint8_t> h = {'B', 'M'};
  const auto u16 = [&](uint32_t v) {
    h.push_back(static_cast<uint8_t>(v));
    h.push_back(static_cast<uint8_t>(v >> 8));
  };
  const auto u32 = [&](uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  u32(fileSize);
  u32(0);  // reserved, reserved
  u32(offBits);
  u32(40);
  u32(static_cast<uint32_t>(width));
  u32(static_cast<uint32_t>(height));
  u16(1);
  u16(bits);
  u32(0);  // no compression
  u32(imageSize);
  u32(3780);
  u32(3780);
  u32(colours);
  u32(colours);
  return h;
}

TEST(EncodeBmp, OneWhitePixelInMonochrome) {
  const std::vector<uint8_t> expected = {
      'B',  'M',            // file type
      66,   0,    0,    0,  // file size: 62 + 4
      0,    0,    0,    0,  // reserved
      62,   0,    0,    0,  // pixel offset: 54 + 2 palette entries
      40,   0,    0,    0,  // info header size
      1,    0,    0,    0,  // width
      1,    0,    0,    0,  // height
      1,    0,              // planes
      1,    0,              // bits per pixel
      0,    0,    0,    0,  // no compression
      4,    0,    0,    0,  // image size: one row of 4 bytes
      0xC4, 0x0E, 0,    0,  // 3780 pixels per metre
      0xC4, 0x0E, 0,    0,  //
      2,    0,    0,    0,  // colours used
      2,    0,    0,    0,  // important colours
      0,    0,    0,    0,  // entry 0: black
      0xFF, 0xFF, 0xFF, 0,  // entry 1: white
      0x80, 0,    0,    0,  // the white pixel is index 1, in the top bit
  };
  EXPECT_EQ(Encode(Bitmap32(1, 1, 0xFFFFFF), 1), expected);
}

// Top row red, green, blue; bottom row white, black, (0x12, 0x34, 0x56).
Bitmap32 ThreeByTwo() {
  Bitmap32 image(3, 2);
  image.at(0, 0) = MakePixel(255, 0, 0);
  image.at(1, 0) = MakePixel(0, 255, 0);
  image.at(2, 0) = MakePixel(0, 0, 255);
  image.at(0, 1) = MakePixel(255, 255, 255);
  image.at(1, 1) = MakePixel(0, 0, 0);
  image.at(2, 1) = MakePixel(0x12, 0x34, 0x56);
  return image;
}

TEST(EncodeBmp, TwentyFourBitRowsArePaddedToTwelveBytes) {
  auto expected = Headers(78, 54, 3, 2, 24, 24, 0);
  const std::vector<uint8_t> rows = {
      0xFF, 0xFF, 0xFF, 0, 0,    0, 0x56, 0x34, 0x12, 0, 0, 0,  // bottom row first, 3 pad bytes
      0,    0,    0xFF, 0, 0xFF, 0, 0xFF, 0,    0,    0, 0, 0,  // blue, green, red per pixel
  };
  expected.insert(expected.end(), rows.begin(), rows.end());
  EXPECT_EQ(Encode(ThreeByTwo(), 24), expected);
}

TEST(EncodeBmp, ThirtyTwoBitCopiesOpaqueWordsUnchanged) {
  Bitmap32 image(2, 1);
  image.pixels = {0x00123456u, 0x00FF0001u};
  auto expected = Headers(62, 54, 2, 1, 32, 8, 0);
  const std::vector<uint8_t> rows = {0x56, 0x34, 0x12, 0x00, 0x01, 0x00, 0xFF, 0x00};
  expected.insert(expected.end(), rows.begin(), rows.end());
  EXPECT_EQ(Encode(image, 32), expected);
}

// One pixel not opaque is enough for the version 5 header: BI_BITFIELDS with the alpha mask
// and sRGB, then blue, green, red and alpha bytes.
TEST(EncodeBmp, ThirtyTwoBitWithTransparencyWritesTheVersion5HeaderAndAlpha) {
  Bitmap32 image(2, 1);
  image.pixels = {0x00123456u, MakePixelWithAlpha(0xFF, 0x00, 0x01, 0x40)};
  const std::vector<uint8_t> file = Encode(image, 32);
  ASSERT_EQ(file.size(), 14u + 124u + 8u);
  ByteReader in(file);
  in.skip(2);
  EXPECT_EQ(in.u32(), 146u);  // file size
  in.skip(4);
  EXPECT_EQ(in.u32(), 138u);  // the rows' offset
  const std::vector<uint32_t> header = {in.u32(), in.u32(), in.u32(), in.u32(), in.u32(),
                                        in.u32(), in.u32(), in.u32(), in.u32(), in.u32(),
                                        in.u32(), in.u32(), in.u32(), in.u32(), in.u32()};
  EXPECT_EQ(header,
            (std::vector<uint32_t>{124, 2, 1, 32u << 16 | 1, 3, 8, 3780, 3780, 0, 0, 0x00FF0000,
                                   0x0000FF00, 0x000000FF, 0xFF000000, 0x73524742}));
  in.skip(48);  // end points and gammas
  EXPECT_EQ((std::vector<uint32_t>{in.u32(), in.u32(), in.u32(), in.u32()}),
            (std::vector<uint32_t>{4, 0, 0, 0}));  // perceptual intent, no profile
  EXPECT_EQ(std::vector<uint8_t>(file.end() - 8, file.end()),
            (std::vector<uint8_t>{0x56, 0x34, 0x12, 0xFF, 0x01, 0x00, 0xFF, 0x40}));
}

TEST(EncodeBmp, FourBitOddWidthLeavesTheLastLowNibbleZero) {
  // Black and white have equal spreads on every channel, so the cut is on green and black
  // takes entry 0.
  Bitmap32 image(3, 2, 0xFFFFFF);
  image.at(1, 1) = 0;  // bottom row: white, black, white
  image.at(0, 0) = 0;  // top row: black, white, white
  auto expected = Headers(54 + 8 + 8, 62, 3, 2, 4, 8, 2);
  const std::vector<uint8_t> tail = {
      0,    0,    0,    0,  // entry 0: black
      0xFF, 0xFF, 0xFF, 0,  // entry 1: white
      0x10, 0x10, 0,    0,  // bottom row: 1 0 | 1 -, padded to 4 bytes
      0x01, 0x10, 0,    0,  // top row: 0 1 | 1 -
  };
  expected.insert(expected.end(), tail.begin(), tail.end());
  EXPECT_EQ(Encode(image, 4), expected);
}

TEST(EncodeBmp, ThirtyThreePixelMonochromeRowsAreEightBytes) {
  Bitmap32 image(33, 2, 0);
  image.at(32, 1) = 0xFFFFFF;                              // bottom row: only the last pixel
  for (int x = 0; x < 33; ++x) image.at(x, 0) = 0xFFFFFF;  // top row: all white
  const auto bytes = Encode(image, 1);
  ASSERT_EQ(bytes.size(), 62u + 16u);
  EXPECT_EQ(
      std::vector<uint8_t>(bytes.begin() + 62, bytes.end()),
      (std::vector<uint8_t>{0, 0, 0, 0, 0x80, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0}));
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 54),
            Headers(78, 62, 33, 2, 1, 16, 2));
}

TEST(EncodeBmp, EightBitKeepsFewColoursExactly) {
  const uint32_t colours[5] = {MakePixel(10, 20, 30), MakePixel(200, 0, 0), MakePixel(0, 0, 0),
                               MakePixel(255, 255, 255), MakePixel(90, 180, 45)};
  Bitmap32 image(7, 3);
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = colours[(i * 3) % 5];
  const auto bytes = Encode(image, 8);
  ASSERT_EQ(bytes.size(), 74u + 8u * 3u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 54),
            Headers(74 + 24, 74, 7, 3, 8, 24, 5));
  for (int32_t row = 0; row < 3; ++row) {
    for (int32_t x = 0; x < 7; ++x) {
      const uint8_t index = bytes[74 + row * 8 + x];
      ASSERT_LT(index, 5);
      const uint8_t* e = &bytes[54 + 4 * index];
      EXPECT_EQ(MakePixel(e[2], e[1], e[0]), image.pixels[row * 7 + x]) << x << ", " << row;
    }
    EXPECT_EQ(bytes[74 + row * 8 + 7], 0) << "padding";
  }
}

TEST(EncodeBmp, MonochromeDithersMidGrey) {
  // Without error diffusion every pixel would map to one of the two colours.
  const auto bytes = Encode(Bitmap32(32, 32, MakePixel(128, 128, 128)), 1);
  ASSERT_EQ(bytes.size(), 62u + 4u * 32u);
  int white = 0;
  for (size_t i = 62; i < bytes.size(); ++i) white += __builtin_popcount(bytes[i]);
  EXPECT_GT(white, 32 * 32 * 2 / 5);
  EXPECT_LT(white, 32 * 32 * 3 / 5);
}

TEST(EncodeBmp, RefusesWhatItCannotWrite) {
  Bitmap32 shortBuffer(2, 2);
  shortBuffer.pixels.pop_back();
  Bitmap32 tooWide;
  tooWide.width = 70000;
  tooWide.height = 1;
  tooWide.pixels.resize(70000, 0);
  const struct {
    const char* name;
    Bitmap32 image;
    int bits;
    ErrorCode code;
  } cases[] = {
      {"16 bits", Bitmap32(1, 1), 16, ErrorCode::InvalidArgument},
      {"no pixels", Bitmap32(), 24, ErrorCode::InvalidArgument},
      {"buffer shorter than the size", shortBuffer, 8, ErrorCode::InvalidArgument},
      {"wider than the limit", tooWide, 32, ErrorCode::TooLarge},
  };
  for (const auto& c : cases) {
    const auto result = EncodeBmp(c.image, c.bits);
    ASSERT_FALSE(result.ok()) << c.name;
    EXPECT_EQ(result.error().code, c.code) << c.name;
    EXPECT_FALSE(result.error().message.empty()) << c.name;
  }
}

// Collects what a writer hands over, piece by piece.
class CollectingSink final : public ByteSink {
 public:
  Status write(std::span<const uint8_t> bytes) const override {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    ++pieces_;
    return Status::Ok();
  }
  mutable std::vector<uint8_t> bytes_;
  mutable size_t pieces_ = 0;
};

// Written in pieces, a file is the one EncodeBmp makes whole, at every depth and worker count;
// at 24 and 32 bits it comes in bands (more of them than the threads hold at once), the rows
// padded where their width needs it.
TEST(WriteBmp, WritesInPiecesTheFileEncodeBmpMakes) {
  std::mt19937 random(5);
  Bitmap32 opaque(1001, 1500);
  for (uint32_t& pixel : opaque.pixels) pixel = random() & kColorMask;
  Bitmap32 translucent = opaque;
  for (size_t i = 0; i < translucent.pixels.size(); ++i)
    translucent.pixels[i] = WithAlpha(translucent.pixels[i], static_cast<uint32_t>(i % 256));
  struct Case {
    const Bitmap32* image;
    int bits;
    bool inBands;
  };
  for (const Case c : {Case{&opaque, 24, true}, Case{&opaque, 32, true},
                       Case{&translucent, 32, true}, Case{&opaque, 8, false}}) {
    const auto whole = EncodeBmp(*c.image, c.bits);
    ASSERT_TRUE(whole.ok());
    for (const unsigned workers : {1u, 2u, 8u}) {
      SCOPED_TRACE(::testing::Message() << c.bits << " bits, " << workers << " workers");
      const ScopedThreadWorkerLimit limit(workers);
      CollectingSink sink;
      ASSERT_TRUE(WriteBmp(*c.image, c.bits, sink).ok());
      EXPECT_TRUE(whole->bytes == sink.bytes_);
      EXPECT_EQ(sink.pieces_ > 2, c.inBands);
    }
  }
  CollectingSink sink;
  EXPECT_EQ(WriteBmp(opaque, 16, sink).error().message,
            "A bitmap cannot be saved with 16 bits per pixel.");
  EXPECT_TRUE(sink.bytes_.empty());
}

// A file's rows written again with no picture in memory give the file that decoding it and
// saving the picture gives: every opaque coding, both row orders, padded rows, several bands.
TEST(RewriteBmp, GivesTheFileOfTheDecodedPicture) {
  std::mt19937 random(9);
  const auto pixelBytes = [&](size_t count) {
    std::vector<uint8_t> bytes(count);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    return bytes;
  };
  constexpr int32_t kWidth = 333;  // 999 bytes at 24 bits: every row padded
  constexpr int32_t kHeight = 900;
  testing::BmpSpec rgb{.width = kWidth, .height = kHeight, .pixels = pixelBytes(1000 * kHeight)};
  testing::BmpSpec topDown = rgb;
  topDown.height = -kHeight;
  testing::BmpSpec indexed{.width = kWidth, .height = kHeight, .bitCount = 8};
  for (uint32_t i = 0; i < 256; ++i) indexed.palette.push_back(i * 0x010101u ^ 0x3300CCu);
  indexed.pixels = pixelBytes(336 * kHeight);
  testing::BmpSpec masked{.width = kWidth,
                          .height = kHeight,
                          .bitCount = 16,
                          .compression = 3,
                          .masks = {0xF800, 0x07E0, 0x001F},
                          .pixels = pixelBytes(668 * kHeight)};
  for (const testing::BmpSpec* spec : {&rgb, &topDown, &indexed, &masked}) {
    const std::vector<uint8_t> file = testing::MakeBmp(*spec);
    auto layout = ReadBmpLayout(file);
    ASSERT_TRUE(layout.ok());
    ASSERT_TRUE(BmpRowsAreOpaque(*layout));
    ASSERT_TRUE(CheckBmpRowsFit(std::span(file).subspan(14), *layout, kBmpFileWording).ok());
    const auto decoded = DecodeBmp(file);
    ASSERT_TRUE(decoded.ok());
    for (const int bits : {24, 32}) {
      const auto whole = EncodeBmp(decoded->pixels, bits);
      ASSERT_TRUE(whole.ok());
      for (const unsigned workers : {1u, 4u}) {
        SCOPED_TRACE(::testing::Message() << spec->bitCount << " bits in, " << bits << " out, "
                                          << workers << " workers, height " << spec->height);
        const ScopedThreadWorkerLimit limit(workers);
        CollectingSink sink;
        ASSERT_TRUE(RewriteBmp(file, *layout, bits, sink).ok());
        EXPECT_TRUE(whole->bytes == sink.bytes_);
      }
    }
  }
}

}  // namespace
}  // namespace pict
