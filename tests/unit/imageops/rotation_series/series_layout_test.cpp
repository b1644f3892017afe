/*
 * Checks the numbers behind a rotation series without rendering a frame. The canvas cases run as a
 * parameterised suite, one per picture size. The angle list and the file names are plain tests
 * with their expectations inline.
 */
#include <gtest/gtest.h>

#include "imageops/rotation_series/series_layout.h"

namespace pict {
namespace {

struct SeriesCanvasCase {
  int64_t width, height;
  int64_t side, left, bottom;
};

class RotationSeriesCanvasTest : public ::testing::TestWithParam<SeriesCanvasCase> {};

// Each margin is half the free space, rounded down, so an odd remainder widens the right or top
// side: 116 - 101 = 15 gives left 7, and 6 - 3 = 3 gives bottom 1.
TEST_P(RotationSeriesCanvasTest, HoldsThePictureAtEveryAngle) {
  const auto& c = GetParam();
  const SeriesCanvas canvas = RotationSeriesCanvas(c.width, c.height);
  EXPECT_EQ(canvas.side, c.side);
  EXPECT_EQ(canvas.left, c.left);
  EXPECT_EQ(canvas.bottom, c.bottom);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RotationSeriesCanvasTest,
                         ::testing::Values(SeriesCanvasCase{100, 50, 114, 7, 32},
                                           SeriesCanvasCase{101, 50, 116, 7, 33},
                                           SeriesCanvasCase{100, 100, 144, 22, 22},
                                           SeriesCanvasCase{2, 3, 6, 2, 1},  // diagonal exactly 5
                                           SeriesCanvasCase{1, 1, 3, 1, 1}));

// The angles are the multiples of the step below 360: for 7 the last is 51 * 7 = 357, hence 52 of
// them. A step of zero, below zero, or of 360 and more leaves the single angle 0.
TEST(RotationSeriesAngles, StepsBelowAWholeTurn) {
  EXPECT_EQ(RotationSeriesAngles(90), (std::vector<uint32_t>{0, 90, 180, 270}));
  const auto bySeven = RotationSeriesAngles(7);
  ASSERT_EQ(bySeven.size(), 52u);
  EXPECT_EQ(bySeven.back(), 357u);
  EXPECT_EQ(RotationSeriesAngles(45).size(), 8u);
  EXPECT_EQ(RotationSeriesAngles(1).size(), 360u);
  for (int32_t single : {360, 1000, INT32_MAX, -1, -90, INT32_MIN, 0}) {
    EXPECT_EQ(RotationSeriesAngles(single), std::vector<uint32_t>{0}) << single;
  }
}

// The angle is padded to three digits, and only the last extension is replaced, so a.b.c keeps
// a.b.
TEST(RotationSeriesFileName, ReplacesTheExtensionByTheAngle) {
  EXPECT_EQ(RotationSeriesFileName("/tmp/out/spin.bmp", 0), "/tmp/out/spin000.bmp");
  EXPECT_EQ(RotationSeriesFileName("/tmp/out/spin.bmp", 15), "/tmp/out/spin015.bmp");
  EXPECT_EQ(RotationSeriesFileName("spin.BMP", 345), "spin345.bmp");
  EXPECT_EQ(RotationSeriesFileName("a.b.c", 7), "a.b007.bmp");
  // Only a dot in the file name itself marks an extension.
  EXPECT_EQ(RotationSeriesFileName("/tmp/my.dir/spin", 90), "/tmp/my.dir/spin090.bmp");
}

}  // namespace
}  // namespace pict
