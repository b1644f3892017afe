/*
 * Compares the clipped line drawing with a plain point-by-point walk, first on many random lines
 * and then on chosen ones. The random test checks the pixels and the returned box alike. Lines
 * across the whole coordinate range are checked against known results instead, since the plain
 * walk would need about 2^32 steps for them. The last test covers the order in which the tracing
 * variant reports its points.
 */
#include "raster/canvas_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <random>

#include "raster_fixture.h"

namespace pict {
namespace {

using test::kInk;
using test::kPaper;

// The line walked point by point exactly as the tools' definition reads, skipping points off
// the surface: the reference for the clipped walk.
void PlainCanvasLine(Bitmap32& s, PixelPoint a, PixelPoint b, PixelWord colour) {
  // 64 bits are needed because two 32-bit coordinates can lie 2^32 - 1 apart, and the error term
  // doubles that.
  const int64_t dx = std::abs(int64_t{a.x} - b.x), dy = std::abs(int64_t{a.y} - b.y);
  const int64_t sx = b.x >= a.x ? 1 : -1, sy = b.y >= a.y ? 1 : -1;
  int64_t x = a.x, y = a.y;
  // A tie goes to x, so an exact diagonal is walked along x.
  const bool xMajor = dy <= dx;
  // One more than the longer distance, so both end points are drawn.
  const int64_t n = (xMajor ? dx : dy) + 1;
  int64_t e = xMajor ? 2 * dy - dx : 2 * dx - dy;
  for (int64_t i = 0; i < n; ++i) {
    if (x >= 0 && y >= 0 && x < s.width && y < s.height) {
      s.at(static_cast<int32_t>(x), static_cast<int32_t>(y)) = colour;
    }
    if (xMajor) {
      if (e < 0) {
        e += 2 * dy;
      } else {
        e += 2 * (dy - dx);
        y += sy;
      }
      x += sx;
    } else {
      if (e < 0) {
        e += 2 * dx;
      } else {
        e += 2 * (dx - dy);
        x += sx;
      }
      y += sy;
    }
  }
}

// The ranges go from lines close to the 23 x 17 surface to ones that mostly miss it. Ink differs
// from paper, so every drawn pixel counts as changed and the returned box must be exact, and empty
// for a miss.
TEST(CanvasLine, MatchesThePlainWalkForRandomLinesInAndAroundTheSurface) {
  std::mt19937 rng(8);
  for (int32_t range : {30, 200, 5000}) {
    std::uniform_int_distribution<int32_t> coord(-range, range);
    for (int i = 0; i < 3000; ++i) {
      const PixelPoint a{coord(rng), coord(rng)}, b{coord(rng), coord(rng)};
      Bitmap32 fast(23, 17, kPaper), slow(23, 17, kPaper);
      const PixelRect touched = CanvasLine(fast, a, b, kInk);
      PlainCanvasLine(slow, a, b, kInk);
      ASSERT_EQ(fast, slow) << a.x << "," << a.y << " to " << b.x << "," << b.y;
      ASSERT_EQ(touched, test::ChangedBox(Bitmap32(23, 17, kPaper), fast))
          << a.x << "," << a.y << " to " << b.x << "," << b.y;
    }
  }
}

TEST(CanvasLine, StepsTheFirstMinorPixelWhereTheErrorTermTurnsNonNegative) {
  Bitmap32 s(6, 3, kPaper);
  CanvasLine(s, {0, 0}, {5, 2}, kInk);
  // e starts at 2*2 - 5 = -1: the first step is along x only.
  EXPECT_EQ(test::Picture(s), (std::vector<std::string>{"##....", "..##..", "....##"}));
  // With dx = 5 the error term starts odd and changes by even amounts, so it is never 0. Without
  // such ties both directions cover the same pixels.
  Bitmap32 back(6, 3, kPaper);
  CanvasLine(back, {5, 2}, {0, 0}, kInk);
  EXPECT_EQ(test::Picture(back), (std::vector<std::string>{"##....", "..##..", "....##"}));
}

// Right and bottom of a box are exclusive, so row 5 gives {0, 5, 40, 6}. The diagonal leaves
// through the bottom after 30 rows, and the vertical line at kMin never meets the surface.
TEST(CanvasLine, LinesFromTheFarEndsOfTheCoordinateRangeDrawOnlyTheirVisiblePart) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  Bitmap32 s(40, 30, kPaper);
  EXPECT_EQ(CanvasLine(s, {kMin, 5}, {kMax, 5}, kInk), (PixelRect{0, 5, 40, 6}));
  EXPECT_EQ(CanvasLine(s, {kMin, kMin}, {kMax, kMax}, kInk), (PixelRect{0, 0, 30, 30}));
  EXPECT_TRUE(CanvasLine(s, {kMin, kMax}, {kMin, kMin}, kInk).empty());
  for (int32_t x = 0; x < 40; ++x) EXPECT_EQ(s.at(x, 5), kInk) << x;
  for (int32_t k = 0; k < 30; ++k) EXPECT_EQ(s.at(k, k), kInk) << k;
}

// Starting at x = -2, the points at -2 and -1 are off the surface and are skipped, not moved to
// the edge.
TEST(CanvasLine, TraceVisitsThePointsInOrderFromTheFirstEnd) {
  std::vector<PixelPoint> seen;
  TraceCanvasLine(10, 10, {-2, 3}, {3, 3}, [&](int32_t x, int32_t y) { seen.push_back({x, y}); });
  EXPECT_EQ(seen, (std::vector<PixelPoint>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
}

}  // namespace
}  // namespace pict
