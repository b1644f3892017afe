#include "imageops/rotate/rotate_float_image.h"

#include <gtest/gtest.h>

#include <random>

#include "imageops/float_image/float_image.h"
#include "imageops/float_image/yuv.h"
#include "imageops/rotate/framed_picture.h"
#include "imageops/rotate/quarter_turns.h"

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

}  // namespace
}  // namespace pict
