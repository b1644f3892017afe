#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <vector>

#include "core/alpha.h"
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

// The frames of `angles` by angle, and the order they came in.
struct RenderedFrames {
  std::map<uint32_t, Bitmap32> byAngle;
  std::vector<uint32_t> order;
};

RenderedFrames Render(const RotationSeries& series, const std::vector<uint32_t>& angles) {
  RenderedFrames frames;
  const Status status = series.renderFrames(angles, [&](uint32_t degrees, const Bitmap32& f) {
    EXPECT_EQ(f.width, series.side());
    EXPECT_EQ(f.height, series.side());
    frames.byAngle[degrees] = f;
    frames.order.push_back(degrees);
    return Status::Ok();
  });
  EXPECT_TRUE(status.ok()) << status.error().message;
  return frames;
}

Bitmap32 Frame(const RotationSeries& series, uint32_t degrees) {
  return Render(series, {degrees}).byAngle[degrees];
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

// A picture with transparency keeps it in its frames; its transparent top-left pixel is the
// fill, and the pixels next to it of no alpha come back as transparent black.
TEST(RotationSeries, FramesKeepThePicturesTransparency) {
  Bitmap32 picture = NoisePicture(101, 50);
  for (size_t i = 0; i < picture.pixels.size(); ++i)
    picture.pixels[i] = WithAlpha(picture.pixels[i], std::array<uint32_t, 3>{255, 128, 0}[i % 3]);
  picture.at(0, 0) = WithAlpha(0x00102030, 0);
  const Result<RotationSeries> series = RotationSeries::Prepare(picture);
  ASSERT_TRUE(series.ok());
  Bitmap32 expected(116, 116, picture.at(0, 0));
  for (int32_t y = 0; y < 50; ++y)
    for (int32_t x = 0; x < 101; ++x) {
      const PixelWord p = picture.at(x, y);
      expected.at(x + 7, y + 33) = AlphaOf(p) == 0 ? kTransparentPixel : p;
    }
  // The frame's cells on the left and below the picture are resampled, from the fill alone.
  for (int32_t y = 33; y <= 83; ++y) expected.at(6, y) = kTransparentPixel;
  for (int32_t x = 6; x <= 107; ++x) expected.at(x, 83) = kTransparentPixel;
  EXPECT_EQ(Frame(series.value(), 0), expected);
  EXPECT_TRUE(HasTransparency(Frame(series.value(), 30)));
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

// Angles a quarter turn apart come one after another from one resampling, each the same frame
// it would be on its own.
TEST_F(RotationSeriesTest, GroupsAnglesThatShareTheirResampling) {
  ASSERT_TRUE(series.ok());
  const RenderedFrames frames = Render(series.value(), {0, 15, 60, 90, 105, 150, 240, 345});
  EXPECT_EQ(frames.order, (std::vector<uint32_t>{0, 90, 15, 105, 60, 150, 240, 345}));
  for (uint32_t degrees : {15u, 150u, 345u})
    EXPECT_EQ(frames.byAngle.at(degrees), Frame(series.value(), degrees)) << degrees;
}

TEST_F(RotationSeriesTest, StopsAtTheFirstFailureOfTheSink) {
  ASSERT_TRUE(series.ok());
  int calls = 0;
  const std::vector<uint32_t> angles{0, 90, 180};
  const Status status = series->renderFrames(angles, [&](uint32_t, const Bitmap32&) -> Status {
    ++calls;
    return MakeError(ErrorCode::Io, "full");
  });
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().message, "full");
  EXPECT_EQ(calls, 1);
}

TEST(RotationSeries, RefusesACanvasOverTheLimits) {
  // The diagonal of a 16400 x 1 picture makes a 16403-pixel square, more than 2^28 pixels.
  const Result<RotationSeries> series = RotationSeries::Prepare(Bitmap32(16400, 1, 0));
  ASSERT_FALSE(series.ok());
  EXPECT_EQ(series.error().code, ErrorCode::TooLarge);
  EXPECT_FALSE(RotationSeries::Prepare(Bitmap32()).ok());
}

}  // namespace
}  // namespace pict
