#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "core/bitmap_header.h"
#include "core/operand.h"
#include "core/standalone_operand.h"
#include "imageops/rotate/rotate_by_angle.h"
#include "imageops/transforms/flips.h"
#include "imageops/transforms/quarter_turn.h"

namespace pict {
namespace {

constexpr PixelWord kFill = 0x00204060;

Bitmap32 NoisePicture(int32_t width, int32_t height, uint32_t seed) {
  Bitmap32 picture(width, height);
  std::mt19937 random(seed);
  for (auto& p : picture.pixels) p = random() & kColorMask;
  return picture;
}

using OperandFixture = StandaloneOperand;

RotationSettings Angle(const std::string& text, PixelWord background = kFill) {
  RotationSettings s;
  s.rotationAngleText = text;
  s.rotationBackground = background;
  return s;
}

Bitmap32 Rotated(const Bitmap32& picture, const RotationSettings& settings) {
  OperandFixture f(picture);
  const Status status = RotateByAngle(f.operand, settings);
  EXPECT_TRUE(status.ok()) << status.error().message;
  EXPECT_EQ(f.info().biWidth, f.pixels.width);
  EXPECT_EQ(f.info().biHeight, f.pixels.height);
  EXPECT_EQ(f.operand.width(), f.pixels.width);
  return f.pixels;
}

// The picture in a one-pixel frame of the fill colour.
Bitmap32 Framed(const Bitmap32& picture) {
  Bitmap32 framed(picture.width + 2, picture.height + 2, kFill);
  for (int32_t y = 0; y < picture.height; ++y)
    for (int32_t x = 0; x < picture.width; ++x) framed.at(x + 1, y + 1) = picture.at(x, y);
  return framed;
}

Bitmap32 TurnedQuarters(Bitmap32 image, int quarters) {
  for (int i = 0; i < quarters; ++i) image = QuarterTurnClockwise(image);
  return image;
}

struct QuarterCase {
  const char* angle;
  int quarters;
};

class WholeQuarterTest : public ::testing::TestWithParam<QuarterCase> {};

// Whole quarter turns resample nothing: the framed picture comes back exactly, turned.
TEST_P(WholeQuarterTest, FramesThePictureAndTurnsItExactly) {
  const Bitmap32 picture = NoisePicture(7, 4, 1);
  EXPECT_EQ(Rotated(picture, Angle(GetParam().angle)),
            TurnedQuarters(Framed(picture), GetParam().quarters));
}

INSTANTIATE_TEST_SUITE_P(Angles, WholeQuarterTest,
                         ::testing::Values(QuarterCase{"0", 0}, QuarterCase{"0.0", 0},
                                           QuarterCase{"360", 0}, QuarterCase{"-360", 0},
                                           QuarterCase{"90", 1}, QuarterCase{"-270", 1},
                                           QuarterCase{"180", 2}, QuarterCase{"-90", 3},
                                           QuarterCase{"270", 3}, QuarterCase{"720.0", 0}));

struct SizeCase {
  const char* angle;
  int32_t width, height;
};

class RotatedSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(RotatedSizeTest, GrowsToTheBoundingBox) {
  const Bitmap32 result = Rotated(Bitmap32(100, 50, 0x00FF0000), Angle(GetParam().angle));
  EXPECT_EQ(result.width, GetParam().width);
  EXPECT_EQ(result.height, GetParam().height);
  // The corners lie outside the turned picture and take the fill colour exactly.
  EXPECT_EQ(result.at(0, 0), kFill);
  EXPECT_EQ(result.at(result.width - 1, result.height - 1), kFill);
}

INSTANTIATE_TEST_SUITE_P(Angles, RotatedSizeTest,
                         ::testing::Values(SizeCase{"30", 114, 96}, SizeCase{"-30", 114, 96},
                                           SizeCase{"45", 108, 108}, SizeCase{"44.9", 108, 108},
                                           SizeCase{"130", 104, 112}));

// Where a mark lands shows the sense and the centre of the turn, and that the taps sit where
// the offsets say: a feature drawn to the right of the centre moves down on screen.
TEST(RotateByAngle, TurnsClockwiseAboutTheCentre) {
  Bitmap32 picture(41, 41, 0x00FFFFFF);
  for (int32_t y = 19; y <= 21; ++y)
    for (int32_t x = 33; x <= 35; ++x) picture.at(x, y) = 0;  // 14 px right of the centre
  const Bitmap32 result = Rotated(picture, Angle("30", 0x00FFFFFF));
  int32_t darkestX = 0, darkestY = 0;
  uint32_t darkest = 255;
  for (int32_t y = 0; y < result.height; ++y) {
    for (int32_t x = 0; x < result.width; ++x) {
      if (GreenOf(result.at(x, y)) < darkest) {
        darkest = GreenOf(result.at(x, y));
        darkestX = x;
        darkestY = y;
      }
    }
  }
  const double centreX = (result.width - 1) / 2.0;
  const double centreY = (result.height - 1) / 2.0;
  EXPECT_NEAR(darkestX, centreX + 14 * std::cos(M_PI / 6), 1.0);
  EXPECT_NEAR(darkestY, centreY + 14 * std::sin(M_PI / 6), 1.0);
  EXPECT_LT(darkest, 40u);
}

// Just off a whole turn every pixel samples next to one source pixel, so a taps window shifted
// by a column or a row would show at once on noise.
TEST(RotateByAngle, TinyAnglesReproduceThePicture) {
  const Bitmap32 picture = NoisePicture(30, 20, 2);
  for (const QuarterCase c : {QuarterCase{"0.0001", 0}, QuarterCase{"-0.0001", 0},
                              QuarterCase{"89.9999", 1}, QuarterCase{"180.0001", 2}}) {
    const Bitmap32 result = Rotated(picture, Angle(c.angle));
    const Bitmap32 expected = TurnedQuarters(Framed(picture), c.quarters);
    ASSERT_EQ(result.width, expected.width) << c.angle;
    ASSERT_EQ(result.height, expected.height) << c.angle;
    int worst = 0;
    for (size_t i = 0; i < result.pixels.size(); ++i) {
      for (int shift : {0, 8, 16}) {
        const int a = (result.pixels[i] >> shift) & 0xFF;
        const int b = (expected.pixels[i] >> shift) & 0xFF;
        worst = std::max(worst, std::abs(a - b));
      }
    }
    EXPECT_LE(worst, 1) << c.angle;
  }
}

TEST(RotateByAngle, FillsWithTheTopLeftPixelWhenAsked) {
  Bitmap32 picture(20, 10, 0x00808080);
  picture.at(0, 0) = 0x00123456;
  RotationSettings settings = Angle("30");
  settings.useTopLeftColor = true;
  const Bitmap32 result = Rotated(picture, settings);
  EXPECT_EQ(result.at(0, 0), 0x00123456u);
  EXPECT_EQ(result.at(result.width - 1, 0), 0x00123456u);
  EXPECT_EQ(result.at(0, result.height - 1), 0x00123456u);
}

// A uniform picture on a field of its own colour stays uniform at any angle: the weights of
// every pixel are normalised and no tap reads outside the working image.
TEST(RotateByAngle, UniformPictureStaysUniform) {
  RotationSettings settings = Angle("17.25");
  settings.useTopLeftColor = true;
  const Bitmap32 result = Rotated(Bitmap32(33, 9, 0x00C86432), settings);
  for (uint32_t p : result.pixels) ASSERT_EQ(p, 0x00C86432u);
}

// Turned near 45 degrees, a picture more than about 2.4 times longer than wide has a bounding
// box shorter than itself; the canvas keeps it with a margin instead of reading past the cells.
TEST(RotateByAngle, ThinPictureNearFortyFiveDegreesKeepsItsMargins) {
  const Bitmap32 result = Rotated(Bitmap32(100, 4, 0x00FF0000), Angle("45"));
  ASSERT_EQ(result.width, 76);  // a 102 x 76 canvas, then a quarter turn
  ASSERT_EQ(result.height, 102);
  const PixelWord middle = result.at(38, 51);  // four pixels across, so edges ring into it
  EXPECT_GT(RedOf(middle), 200u);
  EXPECT_LT(GreenOf(middle), 40u);
  EXPECT_EQ(result.at(0, 0), kFill);
}

TEST(RotateByAngle, SameResultOnOneThreadAndOnMany) {
  const Bitmap32 picture = NoisePicture(301, 203, 3);
  OperandFixture single(picture), several(picture);
  ASSERT_TRUE(RotateByAngle(single.operand, Angle("-33.3"), 1).ok());
  ASSERT_TRUE(RotateByAngle(several.operand, Angle("-33.3"), 7).ok());
  EXPECT_EQ(single.pixels, several.pixels);
}

TEST(RotateByAngle, HugeAnglesReduceAtOnce) {
  const Bitmap32 picture = NoisePicture(5, 3, 4);
  // 10^27 is exact in extended precision, far beyond where subtracting 90 changes it, and lies
  // 280 degrees past whole turns.
  EXPECT_EQ(Rotated(picture, Angle("1000000000000000000000000000")),
            Rotated(picture, Angle("280")));
}

struct RefusalCase {
  const char* angle;
  int32_t width, height;
  ErrorCode code;
};

class RotateRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RotateRefusalTest, LeavesTheOperandUntouched) {
  const auto& c = GetParam();
  OperandFixture f(Bitmap32(c.width, c.height, 0x00ABCDEF));
  const Status status = RotateByAngle(f.operand, Angle(c.angle));
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().code, c.code);
  EXPECT_FALSE(status.error().message.empty());
  EXPECT_EQ(f.pixels, Bitmap32(c.width, c.height, 0x00ABCDEF));
  EXPECT_EQ(f.info(), MakeHeader32(c.width, c.height));
  EXPECT_EQ(f.operand.width(), c.width);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RotateRefusalTest,
    ::testing::Values(RefusalCase{"1e3", 4, 4, ErrorCode::InvalidArgument},
                      RefusalCase{" 30", 4, 4, ErrorCode::InvalidArgument},
                      RefusalCase{"+30", 4, 4, ErrorCode::InvalidArgument},
                      RefusalCase{"1.2.3", 4, 4, ErrorCode::InvalidArgument},
                      // The frame alone makes the canvas 65537 wide, over the axis limit.
                      RefusalCase{"0", 65535, 1, ErrorCode::TooLarge},
                      // A line of 30000 pixels turned by 45 degrees needs a canvas of about
                      // 21,215 x 21,215: more than 2^28 pixels.
                      RefusalCase{"45", 30000, 1, ErrorCode::TooLarge}));

}  // namespace
}  // namespace pict
