#include <gtest/gtest.h>

#include <random>

#include "imageops/rotation_series/rotation_series.h"
#include "imageops/transforms/flips.h"
#include "imageops/transforms/quarter_turn.h"

namespace pict {
namespace {

Bitmap32 NoisePicture(int32_t width, int32_t height) {
  Bitmap32 picture(width, height);
  std::mt19937 random(7);
  for (auto& p : picture.pixels) p = random() & kColorMask;
  return picture;
}

Bitmap32 Frame(const RotationSeries& series, uint32_t degrees) {
  Result<Bitmap32> frame = series.frame(degrees);
  EXPECT_TRUE(frame.ok()) << frame.error().message;
  EXPECT_EQ(frame->width, series.side());
  EXPECT_EQ(frame->height, series.side());
  return std::move(frame).value();
}

class RotationSeriesTest : public ::testing::Test {
 protected:
  const Bitmap32 picture = NoisePicture(101, 50);
  const Result<RotationSeries> series = RotationSeries::Prepare(picture);
};

TEST_F(RotationSeriesTest, FrameAtZeroIsThePictureOnTheFillSquare) {
  ASSERT_TRUE(series.ok());
  EXPECT_EQ(series->side(), 116);
  EXPECT_EQ(series->fill(), picture.at(0, 0));
  const Bitmap32 frame = Frame(series.value(), 0);
  Bitmap32 expected(116, 116, picture.at(0, 0));
  // Left column 7; bottom storage row 33, so the top row is image row 116 - 33 - 50 = 33.
  for (int32_t y = 0; y < 50; ++y)
    for (int32_t x = 0; x < 101; ++x) expected.at(x + 7, y + 33) = picture.at(x, y);
  EXPECT_EQ(frame, expected);
}

// Angles a quarter turn apart share their resampling and differ by exact pixel moves, also
// where the residual is negative (45 = a quarter turn of 315, resampled by -45 degrees).
TEST_F(RotationSeriesTest, QuarterTurnsApartDifferByExactTurns) {
  ASSERT_TRUE(series.ok());
  const RotationSeries& s = series.value();
  EXPECT_EQ(Frame(s, 90), QuarterTurnClockwise(Frame(s, 0)));
  EXPECT_EQ(Frame(s, 45), QuarterTurnClockwise(Frame(s, 315)));
  EXPECT_EQ(Frame(s, 105), QuarterTurnClockwise(Frame(s, 15)));
  Bitmap32 halfTurn = Frame(s, 15);
  FlipHorizontal(halfTurn);
  FlipVertical(halfTurn);
  EXPECT_EQ(Frame(s, 195), halfTurn);
  EXPECT_EQ(Frame(s, 285), QuarterTurnClockwise(halfTurn));
}

TEST(RotationSeries, RefusesACanvasOverTheLimits) {
  // The diagonal of an 8200 x 1 picture makes an 8203-pixel square, more than 2^26 pixels.
  const Result<RotationSeries> series = RotationSeries::Prepare(Bitmap32(8200, 1, 0));
  ASSERT_FALSE(series.ok());
  EXPECT_EQ(series.error().code, ErrorCode::TooLarge);
  EXPECT_FALSE(RotationSeries::Prepare(Bitmap32()).ok());
}

}  // namespace
}  // namespace pict
