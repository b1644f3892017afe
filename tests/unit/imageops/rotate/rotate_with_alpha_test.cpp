#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/alpha.h"
#include "core/standalone_operand.h"
#include "imageops/float_image/lanczos3.h"
#include "imageops/rotate/rotate_by_angle.h"
#include "imageops/rotate/rotated_canvas_size.h"
#include "imageops/rotate/split_rotation_angle.h"
#include "imageops/transforms/quarter_turn.h"
#include "unit/imageops/premultiplied_reference.h"

namespace pict {
namespace {

using test::Distance;
using test::MixedAlphaPicture;

Bitmap32 Rotated(const Bitmap32& picture, const std::string& angle, PixelWord fill,
                 unsigned workers = WorkerCount()) {
  StandaloneOperand f(picture);
  RotationSettings settings;
  settings.rotationAngleText = angle;
  settings.rotationBackground = fill;
  const Status status = RotateByAngle(f.operand, settings, workers);
  EXPECT_TRUE(status.ok()) << status.error().message;
  return f.pixels;
}

// The slow reference of a turn with no whole quarters: each canvas pixel's source position
// from the centred coordinates, the 6 x 6 Lanczos-3 taps over the picture in its canvas of
// fill, summed premultiplied in extended precision; pixels whose position lies more than a
// pixel outside the picture are the fill itself.
Bitmap32 ReferenceRotation(const Bitmap32& picture, long double degrees, PixelWord fill) {
  const RotationSplit split = SplitRotationAngle(degrees);
  EXPECT_EQ(split.quarterTurns, 0);
  const CanvasSize size = RotatedCanvasSize(picture.width, picture.height, split);
  const auto w = static_cast<int32_t>(size.width);
  const auto h = static_cast<int32_t>(size.height);
  const int32_t left = (w - picture.width) / 2;
  const int32_t bottom = (h - picture.height) / 2;
  const test::Planes planes = test::PlanesOf(picture);
  const auto fillSums = test::PremultipliedOf(fill);
  auto cell = [&](int c, int64_t column, int64_t row) {
    const int64_t x = column - left, y = row - bottom;
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
      return fillSums[static_cast<size_t>(c)];
    return planes.at(c, static_cast<int32_t>(x), static_cast<int32_t>(y));
  };
  const long double sine = std::sin(split.residualRadians);
  const long double cosine = std::cos(split.residualRadians);
  Bitmap32 out(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const long double u = x - w / 2.0L + 0.5L;
      const long double v = h / 2.0L - 0.5L - y;
      const long double sx = u * cosine - v * sine + (w / 2.0L - 0.5L);
      const long double sy = u * sine + v * cosine + (h / 2.0L - 0.5L);
      const auto ix = static_cast<int64_t>(sx);
      const auto iy = static_cast<int64_t>(sy);
      PixelWord& target = out.pixels[static_cast<size_t>(h - 1 - y) * w + x];
      if (ix < left - 1 || ix > left + picture.width - 1 || iy < bottom - 1 ||
          iy > bottom + picture.height - 1) {
        target = fill;
        continue;
      }
      const auto wx = Lanczos3Weights(sx - ix);
      const auto wy = Lanczos3Weights(sy - iy);
      std::array<long double, 4> sums{};
      for (int c = 0; c < 4; ++c)
        for (int j = 0; j < 6; ++j)
          for (int i = 0; i < 6; ++i)
            sums[static_cast<size_t>(c)] += cell(c, ix - 2 + i, iy - 2 + j) *
                                            wx[static_cast<size_t>(i)] * wy[static_cast<size_t>(j)];
      target = test::PixelOfSums(sums);
    }
  return out;
}

struct AlphaRotationCase {
  const char* angle;
  PixelWord fill;
  bool clearBlock;  // a block of no alpha at all, wider than the taps
};

class RotationWithAlpha : public ::testing::TestWithParam<AlphaRotationCase> {};

// Within a level of the reference everywhere: colour, alpha, the fill past the picture.
TEST_P(RotationWithAlpha, MatchesThePremultipliedReference) {
  Bitmap32 picture = MixedAlphaPicture(23, 17, 7);
  if (GetParam().clearBlock)
    for (int32_t y = 4; y < 14; ++y)
      for (int32_t x = 6; x < 18; ++x) picture.at(x, y) = WithAlpha(picture.at(x, y), 0);
  const Bitmap32 turned = Rotated(picture, GetParam().angle, GetParam().fill);
  const Bitmap32 expected =
      ReferenceRotation(picture, std::stold(GetParam().angle), GetParam().fill);
  ASSERT_EQ(turned.width, expected.width);
  ASSERT_EQ(turned.height, expected.height);
  int worst = 0;
  for (size_t i = 0; i < turned.pixels.size(); ++i)
    worst = std::max(worst, Distance(turned.pixels[i], expected.pixels[i]));
  EXPECT_LE(worst, 1);
  EXPECT_EQ(turned.at(0, 0), GetParam().fill);
  EXPECT_EQ(Rotated(picture, GetParam().angle, GetParam().fill, 1), turned);
}

INSTANTIATE_TEST_SUITE_P(Fills, RotationWithAlpha,
                         ::testing::Values(AlphaRotationCase{"30", kTransparentPixel, false},
                                           AlphaRotationCase{"17.5", 0x7F3060C0, false},
                                           AlphaRotationCase{"-12", 0x00FFFFFF, false},
                                           AlphaRotationCase{"40", 0x00FFFFFF, true}));

// An opaque picture on a transparent fill: the corners are the fill, the edge pixels mix the
// picture with nothing, and every pixel whose taps lie inside the picture is the opaque
// rotation's to the bit.
TEST(RotationWithAlpha, OpaquePictureKeepsItsInteriorOnATransparentFill) {
  const Bitmap32 picture = test::OpaqueColours(MixedAlphaPicture(40, 30, 3));
  const Bitmap32 clear = Rotated(picture, "30", WithAlpha(0x00204060, 0));
  const Bitmap32 opaque = Rotated(picture, "30", 0x00204060);
  ASSERT_EQ(clear.width, opaque.width);
  EXPECT_EQ(clear.at(0, 0), WithAlpha(0x00204060, 0));
  auto nearTransparency = [&](int32_t x, int32_t y) {
    for (int32_t dy = -5; dy <= 5; ++dy)
      for (int32_t dx = -5; dx <= 5; ++dx)
        if (clear.contains(x + dx, y + dy) && !IsOpaque(clear.at(x + dx, y + dy))) return true;
    return false;
  };
  int interior = 0, partial = 0;
  for (int32_t y = 0; y < clear.height; ++y)
    for (int32_t x = 0; x < clear.width; ++x) {
      const uint32_t a = AlphaOf(clear.at(x, y));
      if (a > 0 && a < 255) ++partial;
      if (nearTransparency(x, y)) continue;
      ++interior;
      ASSERT_EQ(clear.at(x, y), opaque.at(x, y)) << x << ", " << y;
    }
  EXPECT_GT(interior, 200);
  EXPECT_GT(partial, 100);
}

// Whole quarter turns resample nothing: each pixel comes back with its colour and alpha, and a
// pixel of no alpha as transparent black.
TEST(RotationWithAlpha, QuarterTurnsKeepEveryPixel) {
  const Bitmap32 picture = MixedAlphaPicture(7, 4, 2);
  const PixelWord fill = 0x80102030;
  Bitmap32 expected(picture.width + 2, picture.height + 2, fill);
  for (int32_t y = 0; y < picture.height; ++y)
    for (int32_t x = 0; x < picture.width; ++x) {
      const PixelWord p = picture.at(x, y);
      expected.at(x + 1, y + 1) = AlphaOf(p) == 0 ? kTransparentPixel : p;
    }
  EXPECT_EQ(Rotated(picture, "0", fill), expected);
  EXPECT_EQ(Rotated(picture, "90", fill), QuarterTurnClockwise(expected));
}

}  // namespace
}  // namespace pict
