#include "formats/jpeg/jpeg_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "decoded_coefficients.h"
#include "formats/jpeg/jpeg_tables.h"
#include "jpeg_test_support.h"

namespace pict {
namespace {

using Bytes = ByteBuffer;

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

Bytes EncodeOrFail(const Bitmap32& image, const JpegOptions& options, unsigned threads = 0) {
  auto encoded = EncodeJpeg(image, options, threads);
  EXPECT_TRUE(encoded.ok()) << (encoded.ok() ? "" : encoded.error().message);
  return encoded.ok() ? std::move(encoded).value().bytes : Bytes{};
}

// Quality 90 tables in zig-zag order, worked out from the Annex K tables by hand rule:
// entry = 1 + (K - 1) x 20 / 100, rounded half up.
const Bytes kLuma90 = {4,  3,  3,  4,  3,  3,  4,  4,  3,  4,  4,  4,  4,  5,  6,  9,
                       6,  6,  5,  5,  6,  11, 8,  8,  7,  9,  12, 11, 13, 13, 12, 11,
                       12, 12, 14, 15, 19, 16, 14, 14, 18, 15, 12, 12, 17, 23, 17, 18,
                       20, 20, 21, 22, 21, 13, 16, 23, 25, 23, 21, 25, 19, 21, 21, 21};
const Bytes kChroma90 = [] {
  Bytes t(64, 21);  // K = 99 everywhere past the top-left corner
  const uint8_t corner[] = {4, 4, 4, 6, 5, 6, 10, 6, 6, 10, 21, 14, 12, 14};
  std::copy(std::begin(corner), std::end(corner), t.begin());
  return t;
}();

const Bytes kSoi = {0xFF, 0xD8};
const Bytes kJfif = {0xFF, 0xE0, 0x00, 0x10,        // APP0, length 16
                     'J',  'F',  'I',  'F',  0x00,  // identifier
                     0x01, 0x01,                    // version 1.01
                     0x01,                          // dots per inch
                     0x00, 0x48, 0x00, 0x48,        // 72 x 72
                     0x00, 0x00};                   // no thumbnail
const Bytes kDqtLuma = Concat({{0xFF, 0xDB, 0x00, 0x43, 0x00}, kLuma90});
const Bytes kDqtChroma = Concat({{0xFF, 0xDB, 0x00, 0x43, 0x01}, kChroma90});
// A table holding one 1-bit code for symbol 0: BITS 1, 0, ..., HUFFVAL 0.
Bytes OneCodeTable(uint8_t classAndId) {
  // Length 19 + 1 symbol, then fifteen empty BITS counts and the one HUFFVAL.
  return Concat({{0xFF, 0xC4, 0x00, 0x14, classAndId, 0x01}, Bytes(16, 0x00)});
}
const Bytes kEoi = {0xFF, 0xD9};

TEST(EncodeJpeg, FlatGreyPixelWithSubsamplingByteForByte) {
  // R = G = B = 128: every sample and coefficient is 0, so each table codes just one symbol
  // (DC size 0 or end-of-block) in one bit. Padding to 16 x 16 gives one MCU of six blocks.
  const Bitmap32 image(1, 1, MakePixel(128, 128, 128));
  const Bytes expected = Concat({
      kSoi,
      kJfif,
      kDqtLuma,
      kDqtChroma,
      {0xFF, 0xC0, 0x00, 0x11,  // SOF0, length 17
       0x08,                    // 8-bit samples
       0x00, 0x01, 0x00, 0x01,  // height 1, width 1: the unpadded picture
       0x03,                    // three components
       0x01, 0x22, 0x00,        // Y: 2 x 2, table 0
       0x02, 0x11, 0x01,        // Cb: 1 x 1, table 1
       0x03, 0x11, 0x01},       // Cr: 1 x 1, table 1
      OneCodeTable(0x00),
      OneCodeTable(0x10),
      OneCodeTable(0x01),
      OneCodeTable(0x11),
      {0xFF, 0xDA, 0x00, 0x0C, 0x03,        // SOS, length 12, three components
       0x01, 0x00, 0x02, 0x11, 0x03, 0x11,  // tables per component
       0x00, 0x3F, 0x00},                   // spectral 0 to 63, no approximation
      // Six blocks of DC code 0 and end-of-block code 0: twelve 0 bits, padded with 1s.
      {0x00, 0x0F},
      kEoi,
  });
  EXPECT_EQ(EncodeOrFail(image, JpegOptions{}), expected);
}

TEST(EncodeJpeg, FlatGreyPixelInGreyscaleByteForByte) {
  const Bitmap32 image(1, 1, MakePixel(128, 128, 128));
  JpegOptions options;
  options.greyscale = true;  // with "4:1:1" still selected: one component, 8 x 8 MCUs
  const Bytes expected = Concat({
      kSoi,
      kJfif,
      kDqtLuma,
      {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x01, 0x00, 0x01,  // SOF0, length 11, 1 x 1
       0x01,                                                  // one component
       0x01, 0x11, 0x00},                                     // Y: 1 x 1, table 0
      OneCodeTable(0x00),
      OneCodeTable(0x10),
      {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00},  // SOS, length 8
      {0x3F},  // one block: two 0 bits and six 1 bits of padding
      kEoi,
  });
  EXPECT_EQ(EncodeOrFail(image, options), expected);
}

TEST(EncodeJpeg, FullResolutionChromaSetsSampling11) {
  JpegOptions options;
  options.sampling = JpegSampling::k444;
  const Bytes file = EncodeOrFail(Bitmap32(17, 9, MakePixel(128, 128, 128)), options);
  const size_t sof = kSoi.size() + kJfif.size() + 2 * kDqtLuma.size();
  ASSERT_GT(file.size(), sof + 19);
  EXPECT_EQ(Bytes(file.begin() + sof, file.begin() + sof + 19),
            (Bytes{0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x09, 0x00, 0x11, 0x03, 0x01, 0x11, 0x00,
                   0x02, 0x11, 0x01, 0x03, 0x11, 0x01}));
  // 3 x 2 MCUs of three blocks, each a 1-bit DC code and a 1-bit end-of-block code: 36 bits.
  EXPECT_EQ(Bytes(file.end() - 7, file.end()), (Bytes{0x00, 0x00, 0x00, 0x00, 0x0F, 0xFF, 0xD9}));
}

TEST(EncodeJpeg, RefusesWhatNoFileCanHold) {
  Bitmap32 mismatched(4, 4);
  mismatched.pixels.pop_back();
  JpegOptions tooHigh, tooLow;
  tooHigh.quality = 101;
  tooLow.quality = -1;
  struct Case {
    const char* what;
    Bitmap32 image;
    JpegOptions options;
  };
  const Case cases[] = {
      {"empty picture", Bitmap32(), JpegOptions{}},
      {"pixels missing", mismatched, JpegOptions{}},
      {"quality 101", Bitmap32(2, 2), tooHigh},
      {"quality -1", Bitmap32(2, 2), tooLow},
  };
  for (const Case& c : cases) {
    const auto result = EncodeJpeg(c.image, c.options);
    ASSERT_FALSE(result.ok()) << c.what;
    EXPECT_EQ(result.error().code, ErrorCode::InvalidArgument) << c.what;
    EXPECT_FALSE(result.error().message.empty()) << c.what;
  }
}

// The coefficients the file must hold, from the colour conversion, padding, sampling, DCT
// definition and rounding, worked out here without the encoder's code.
int32_t ReferenceSample(const Bitmap32& image, int component, int x, int y) {
  const uint32_t p = image.at(std::min(x, image.width - 1), std::min(y, image.height - 1));
  const int32_t r = RedOf(p), g = GreenOf(p), b = BlueOf(p);
  const auto floorDiv = [](int64_t n) { return static_cast<int32_t>(std::floor(n / 65536.0)); };
  switch (component) {
    case 0:
      return floorDiv(19595 * r + 38469 * g + 7471 * b + 32768) - 128;
    case 1:
      return floorDiv(32768 * b - 21709 * g - 11058 * r);
    default:
      return floorDiv(32768 * r - 27439 * g - 5328 * b);
  }
}

struct LayoutCase {
  int width, height;
  JpegSampling sampling;
  bool greyscale;
  int quality;
};

std::ostream& operator<<(std::ostream& out, const LayoutCase& c) {
  return out << c.width << " x " << c.height
             << (c.greyscale                        ? " grey"
                 : c.sampling == JpegSampling::k411 ? " 4:1:1"
                                                    : " 4:4:4")
             << " q" << c.quality;
}

class CoefficientsTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CoefficientsTest, FileHoldsTheDefinedCoefficients) {
  const LayoutCase& c = GetParam();
  const Bitmap32 image = testing::TestPicture(c.width, c.height, 11);
  const JpegOptions options{c.quality, c.sampling, c.greyscale};
  const testing::DecodedJpeg decoded = testing::DecodeCoefficients(EncodeOrFail(image, options));
  ASSERT_EQ(decoded.error, "");
  EXPECT_EQ(decoded.warnings, 0);
  EXPECT_EQ(decoded.width, c.width);
  EXPECT_EQ(decoded.height, c.height);
  ASSERT_EQ(decoded.components.size(), c.greyscale ? 1u : 3u);

  const bool subsampled = c.sampling == JpegSampling::k411 && !c.greyscale;
  const int mcuSide = subsampled ? 16 : 8;
  const int mcuColumns = (c.width + mcuSide - 1) / mcuSide;
  const int mcuRows = (c.height + mcuSide - 1) / mcuSide;
  int mismatches = 0;
  for (int comp = 0; comp < static_cast<int>(decoded.components.size()); ++comp) {
    testing::DecodedComponent dc = decoded.components[static_cast<size_t>(comp)];
    const bool luma = comp == 0;
    const int blocksPerMcuSide = luma && subsampled ? 2 : 1;
    ASSERT_EQ(dc.blockColumns, mcuColumns * blocksPerMcuSide);
    ASSERT_EQ(dc.blockRows, mcuRows * blocksPerMcuSide);
    const int step = !luma && subsampled ? 2 : 1;  // chroma from the top-left of each 2 x 2
    const jpeg::QuantTable& base = luma ? jpeg::kAnnexKLuminance : jpeg::kAnnexKChrominance;
    const jpeg::QuantTable table = jpeg::ScaleQuantTable(base, c.quality);
    for (int k = 0; k < 64; ++k) ASSERT_EQ(dc.quantValues[static_cast<size_t>(k)], table[k]);
    for (int by = 0; by < dc.blockRows; ++by) {
      for (int bx = 0; bx < dc.blockColumns; ++bx) {
        std::array<int32_t, 64> samples;
        for (int j = 0; j < 8; ++j)
          for (int i = 0; i < 8; ++i)
            samples[j * 8 + i] =
                ReferenceSample(image, comp, (bx * 8 + i) * step, (by * 8 + j) * step);
        for (int v = 0; v < 8; ++v) {
          for (int u = 0; u < 8; ++u) {
            const long double q = testing::DefinedDctCoefficient(samples, u, v) / table[v * 8 + u];
            const int got = dc.at(bx, by)[static_cast<size_t>(v * 8 + u)];
            if (got == std::nearbyint(q)) continue;
            // Only a quotient next to a tie may round the other way in single precision.
            const long double fraction = std::fabs(q - std::trunc(q));
            if (std::fabs(fraction - 0.5L) < 1e-3L && std::fabs(got - q) < 0.51L) continue;
            if (++mismatches <= 5)
              ADD_FAILURE() << "component " << comp << " block (" << bx << ", " << by
                            << ") (u, v) = (" << u << ", " << v << "): " << got << " vs "
                            << static_cast<double>(q);
          }
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(AwkwardSizes, CoefficientsTest,
                         ::testing::Values(LayoutCase{1, 1, JpegSampling::k411, false, 90},
                                           LayoutCase{7, 9, JpegSampling::k411, false, 90},
                                           LayoutCase{17, 33, JpegSampling::k411, false, 100},
                                           LayoutCase{31, 16, JpegSampling::k411, false, 0},
                                           LayoutCase{17, 9, JpegSampling::k444, false, 90},
                                           LayoutCase{40, 24, JpegSampling::k444, false, 50},
                                           LayoutCase{33, 17, JpegSampling::k411, true, 90},
                                           LayoutCase{9, 8, JpegSampling::k444, true, 75}));

TEST(EncodeJpeg, ThreadCountDoesNotChangeTheBytes) {
  const Bitmap32 image = testing::TestPicture(333, 211, 5);
  for (const JpegOptions& options : {JpegOptions{}, JpegOptions{95, JpegSampling::k444, false},
                                     JpegOptions{60, JpegSampling::k411, true}}) {
    const Bytes single = EncodeOrFail(image, options, 1);
    for (unsigned threads : {2u, 3u, 7u, 64u})
      EXPECT_EQ(EncodeOrFail(image, options, threads), single) << threads << " threads";
  }
}

TEST(RememberGreyscaleSampling, GreyscaleLeavesFullResolutionSelected) {
  JpegOptions colour;
  RememberGreyscaleSampling(colour);
  EXPECT_EQ(colour.sampling, JpegSampling::k411);
  JpegOptions grey;
  grey.greyscale = true;
  RememberGreyscaleSampling(grey);
  EXPECT_EQ(grey.sampling, JpegSampling::k444);
  EXPECT_TRUE(grey.greyscale);
}

}  // namespace
}  // namespace pict
