// The eraser's square: where it sits for each size, its sweep against the definition (one pixel
// line per square pixel, near and across the edges), and the colour eraser's whole-word test.

#include <gtest/gtest.h>

#include <limits>

#include "core/alpha.h"
#include "raster/canvas_line.h"
#include "raster/eraser_stroke.h"
#include "raster_fixture.h"

namespace pict {
namespace {

using test::kInk;
using test::kOther;
using test::kPaper;

TEST(EraserStroke, AClickCoversTheSquareWithItsCornerHalfASizeUpAndLeft) {
  for (int32_t size : {4, 6, 8, 10}) {
    Bitmap32 s(20, 20, kPaper);
    const PixelRect expected{10 - size / 2, 10 - size / 2, 10 - size / 2 + size,
                             10 - size / 2 + size};
    EXPECT_EQ(EraseSegment(s, {10, 10}, {10, 10}, size, kInk), expected) << size;
    EXPECT_EQ(test::ChangedBox(Bitmap32(20, 20, kPaper), s), expected) << size;
    EXPECT_EQ(EraserSquare({10, 10}, size), expected);
  }
}

TEST(EraserStroke, SweepIsTheUnionOfOnePixelLinePerSquarePixel) {
  // The last two start off the surface where only the square reaches it.
  const std::pair<PixelPoint, PixelPoint> ends[] = {
      {{10, 10}, {20, 10}}, {{3, 25}, {27, 1}}, {{-4, 2}, {12, 31}}, {{33, -3}, {33, 20}}};
  for (int32_t size : {4, 6, 8, 10}) {
    for (const auto& [a, b] : ends) {
      Bitmap32 swept(30, 30, kPaper), lines(30, 30, kPaper);
      const PixelRect touched = EraseSegment(swept, a, b, size, kInk);
      const int32_t h = size / 2;
      for (int32_t i = 0; i < size; ++i)
        for (int32_t j = 0; j < size; ++j)
          CanvasLine(lines, {a.x + j - h, a.y + i - h}, {b.x + j - h, b.y + i - h}, kInk);
      ASSERT_EQ(swept, lines) << size << " from " << a.x << "," << a.y;
      EXPECT_EQ(touched, test::ChangedBox(Bitmap32(30, 30, kPaper), lines));
    }
  }
}

TEST(EraserStroke, ColourEraserReplacesOnlyWholeWordsEqualToTheColour) {
  Bitmap32 s(8, 3, kPaper);
  s.at(1, 1) = kOther;
  s.at(2, 1) = WithAlpha(kOther, 200);  // the same red, not the same pixel
  s.at(5, 1) = kOther;
  s.at(7, 1) = kOther;  // beyond the square's reach
  const PixelWord clear = kTransparentPixel;
  EraseSegment(s, {2, 1}, {4, 1}, 4, clear, kOther);
  EXPECT_EQ(s.at(1, 1), clear);
  EXPECT_EQ(s.at(2, 1), WithAlpha(kOther, 200));
  EXPECT_EQ(s.at(5, 1), clear);
  EXPECT_EQ(s.at(7, 1), kOther);
  EXPECT_EQ(s.at(3, 1), kPaper);
  // The colour on itself changes nothing and touches nothing.
  EXPECT_TRUE(EraseSegment(s, {2, 1}, {4, 1}, 4, kOther, kOther).empty());
}

TEST(EraserStroke, PointsNearTheCoordinateLimitsDoNotWrap) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  Bitmap32 s(10, 10, kPaper);
  EXPECT_TRUE(EraseSegment(s, {kMax, kMax}, {kMax - 1, kMax}, 10, kInk).empty());
  EXPECT_TRUE(DrawEraserOutline(s, {kMax, -kMax}, 10, kInk).empty());
  EXPECT_EQ(s, Bitmap32(10, 10, kPaper));
}

}  // namespace
}  // namespace pict
