#include "imageops/rotate/rotate_float_image.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "core/alpha.h"
#include "imageops/float_image/float_image.h"
#include "imageops/float_image/yuv.h"
#include "imageops/rotate/framed_picture.h"
#include "imageops/rotate/quarter_turns.h"
#include "imageops/rotate/rotated_canvas_size.h"
#include "imageops/rotate/split_rotation_angle.h"

namespace pict {
namespace {

Bitmap32 Noise(int32_t width, int32_t height, uint32_t seed) {
  Bitmap32 picture(width, height);
  std::mt19937 random(seed);
  for (auto& p : picture.pixels) p = random() & kColorMask;
  return picture;
}

bool SameCell(const YuvCell& a, const YuvCell& b) {
  return a.y == b.y && a.u == b.u && a.v == b.v;
}

// Every cell outside the picture, border included, is the fill's, so that the taps read what
// they would read on a canvas of fill.
TEST(BuildFramedPicture, FramesThePictureInFill) {
  const Bitmap32 picture = Noise(3, 2, 5);
  const PixelWord fill = 0x00406080;
  const auto built = BuildFramedPicture(picture, fill, 2);
  ASSERT_TRUE(built.ok());
  const FloatImage& image = built.value();
  ASSERT_EQ(image.width(), 5);
  ASSERT_EQ(image.height(), 4);
  for (int32_t r = 0; r < image.height() + 4; ++r) {
    for (int32_t c = 0; c < image.stride(); ++c) {
      const int32_t x = c - 3, y = r - 3;  // picture column and storage row
      const bool inside = x >= 0 && x < picture.width && y >= 0 && y < picture.height;
      const PixelWord expected =
          inside ? picture.pixels[static_cast<size_t>(y) * 3 + static_cast<size_t>(x)] : fill;
      EXPECT_TRUE(SameCell(image.cell(c, r), RgbToYuv(expected))) << c << ", " << r;
    }
  }
  EXPECT_FALSE(BuildFramedPicture(Bitmap32(), fill).ok());
}

// Writing each pixel where the quarter turns put it gives the turns of the resampled canvas.
TEST(RotateFloatImage, TurnsByQuartersAsItWrites) {
  const Bitmap32 picture = Noise(7, 4, 9);
  const PixelWord fill = 0x00FFFFFF;
  const auto source = BuildFramedPicture(picture, fill, 2);
  ASSERT_TRUE(source.ok());
  constexpr int32_t kCanvasWidth = 11, kCanvasHeight = 10;
  Bitmap32 unturned(kCanvasWidth, kCanvasHeight);
  ASSERT_TRUE(
      RotateFloatImage(source.value(), kCanvasWidth, kCanvasHeight, 0.3L, 0, fill, unturned).ok());
  for (int32_t quarters = 1; quarters <= 3; ++quarters) {
    const bool across = quarters % 2 == 1;
    Bitmap32 turned(across ? kCanvasHeight : kCanvasWidth, across ? kCanvasWidth : kCanvasHeight);
    ASSERT_TRUE(RotateFloatImage(source.value(), kCanvasWidth, kCanvasHeight, 0.3L, quarters, fill,
                                 turned, 3)
                    .ok());
    EXPECT_EQ(turned, TurnByQuarters(Bitmap32(unturned), quarters)) << quarters;
  }
}

struct MisfitCase {
  int32_t width, height;              // of the picture
  int32_t canvasWidth, canvasHeight;  // it is turned in
  int32_t quarterTurns;
  int32_t destinationWidth, destinationHeight;
};

class RotateFloatImageMisfitTest : public ::testing::TestWithParam<MisfitCase> {};

// Without a pixel of margin on every side the taps would read past the cells.
TEST_P(RotateFloatImageMisfitTest, RefusesAndWritesNothing) {
  const auto& c = GetParam();
  const auto source = BuildFramedPicture(Bitmap32(c.width, c.height, 0x00102030), 0);
  ASSERT_TRUE(source.ok());
  Bitmap32 destination(c.destinationWidth, c.destinationHeight, 7);
  const Status status = RotateFloatImage(source.value(), c.canvasWidth, c.canvasHeight, 0.5L,
                                         c.quarterTurns, 0x00FFFFFF, destination);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().code, ErrorCode::InvalidArgument);
  EXPECT_EQ(destination, Bitmap32(c.destinationWidth, c.destinationHeight, 7));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RotateFloatImageMisfitTest,
    ::testing::Values(MisfitCase{9, 8, 10, 10, 0, 10, 10},    // margin 0 across
                      MisfitCase{8, 9, 10, 10, 0, 10, 10},    // and upward
                      MisfitCase{8, 8, 10, 10, 0, 10, 9},     // short destination
                      MisfitCase{8, 7, 10, 12, 1, 10, 12},    // not turned across
                      MisfitCase{8, 7, 10, 12, 2, 12, 10},    // turned across by a half turn
                      MisfitCase{8, 8, 10, 10, 4, 10, 10}));  // no such count of quarters

// Opaque on the left, clear in the middle and of every alpha on the right, with rows of each
// kind, so that a turn meets windows of all three classes.
Bitmap32 PatchyAlpha(int32_t width, int32_t height, uint32_t seed) {
  Bitmap32 picture = Noise(width, height, seed);
  std::mt19937 random(seed + 1);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t alpha = x < width / 3       ? 255
                             : x < 2 * width / 3 ? (y % 11 < 7 ? 0 : 255)
                                                 : random() & 0xFF;
      PixelWord& p =
          picture
              .pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      p = WithAlpha(p, alpha);
    }
  }
  return picture;
}

struct BandedCase {
  const char* name;
  int32_t width, height;
  long double degrees;
  PixelWord fill;
  bool transparentPicture;
  unsigned workers;
};

class RotatePictureTest : public ::testing::TestWithParam<BandedCase> {};

// Making the frame a few rows at a time, on any number of threads, gives the pixels of the
// frame built whole.
TEST_P(RotatePictureTest, GivesThePixelsOfTheWholeFrame) {
  const BandedCase& c = GetParam();
  const Bitmap32 picture =
      c.transparentPicture ? PatchyAlpha(c.width, c.height, 3) : Noise(c.width, c.height, 3);
  const RotationSplit split = SplitRotationAngle(c.degrees);
  const CanvasSize size = RotatedCanvasSize(c.width, c.height, split);
  const auto canvasWidth = static_cast<int32_t>(size.width);
  const auto canvasHeight = static_cast<int32_t>(size.height);
  const bool across = split.quarterTurns % 2 == 1;
  const int32_t outWidth = across ? canvasHeight : canvasWidth;
  const int32_t outHeight = across ? canvasWidth : canvasHeight;

  const auto frame = BuildFramedPicture(picture, c.fill, 1);
  ASSERT_TRUE(frame.ok());
  std::optional<PremultipliedFrame> premultiplied;
  if (c.transparentPicture || !IsOpaque(c.fill))
    premultiplied = BuildPremultipliedFrame(picture, c.fill, 1).value();
  Bitmap32 whole(outWidth, outHeight, 7);
  ASSERT_TRUE(RotateFloatImage(frame.value(), canvasWidth, canvasHeight, split.residualRadians,
                               split.quarterTurns, c.fill, whole, 1, {},
                               premultiplied ? &*premultiplied : nullptr)
                  .ok());
  Bitmap32 banded(outWidth, outHeight, 7);
  ASSERT_TRUE(RotatePicture(picture, canvasWidth, canvasHeight, split.residualRadians,
                            split.quarterTurns, c.fill, banded, c.workers)
                  .ok());
  EXPECT_EQ(banded, whole);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RotatePictureTest,
    ::testing::Values(BandedCase{"Tall", 23, 97, 30, 0x00FFFFFF, false, 1},
                      BandedCase{"Wide", 97, 23, -41.5L, 0x00203040, false, 4},
                      BandedCase{"QuarterAndMore", 61, 47, 130, 0x00FFFFFF, false, 3},
                      BandedCase{"HalfTurnNearFortyFive", 61, 47, 224.9L, 0x00FFFFFF, false, 2},
                      BandedCase{"ThreeQuartersBack", 61, 47, -95, 0x00FFFFFF, false, 5},
                      BandedCase{"TransparentFill", 53, 41, 17, kTransparentPixel, false, 3},
                      BandedCase{"PatchyAlpha", 67, 59, 33, 0x00FFFFFF, true, 1},
                      BandedCase{"PatchyAlphaThreads", 67, 59, -12, 0x80FF0000, true, 6},
                      // Bands of eight source rows and of three (the cases above have one).
                      BandedCase{"EightRowBands", 40, 300, 30, 0x00FFFFFF, false, 1},
                      BandedCase{"ThreeRowBands", 40, 150, 30, 0x00FFFFFF, false, 1},
                      BandedCase{"OneRow", 40, 1, 10, 0x00FFFFFF, false, 3},
                      BandedCase{"OnePixel", 1, 1, 45, 0x00FFFFFF, true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RotatePicture, RefusesPixelsThatDoNotMatchTheSize) {
  Bitmap32 picture(4, 4);
  picture.pixels.pop_back();
  Bitmap32 destination(8, 8, 7);
  const Status status = RotatePicture(picture, 8, 8, 0.1L, 0, 0x00FFFFFF, destination);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().message, "The picture's pixels do not match its size.");
  EXPECT_EQ(destination, Bitmap32(8, 8, 7));
}

}  // namespace
}  // namespace pict
