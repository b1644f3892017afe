#include "raster/bezier.h"

#include <gtest/gtest.h>

#include <cmath>

#include "raster/canvas_line.h"
#include "raster_fixture.h"

namespace pict {
namespace {

using test::kInk;
using test::kPaper;

// Every ink pixel reachable from `from` through ink pixels, diagonals included.
bool InkConnected(const Bitmap32& s, PixelPoint from, PixelPoint to) {
  Bitmap32 seen(s.width, s.height, 0);
  std::vector<PixelPoint> todo{from};
  seen.at(from.x, from.y) = 1;
  while (!todo.empty()) {
    const PixelPoint p = todo.back();
    todo.pop_back();
    if (p == to) return true;
    for (int32_t dy = -1; dy <= 1; ++dy) {
      for (int32_t dx = -1; dx <= 1; ++dx) {
        const PixelPoint q{p.x + dx, p.y + dy};
        if (s.contains(q.x, q.y) && s.at(q.x, q.y) == kInk && seen.at(q.x, q.y) == 0) {
          seen.at(q.x, q.y) = 1;
          todo.push_back(q);
        }
      }
    }
  }
  return false;
}

TEST(Bezier, BendsTowardsItsControlPointsAndJoinsItsEnds) {
  // The second gesture of the curve tool: both control points at (20, 30). The curve's middle,
  // at t = 1/2, lies at 3/4 of the way to them, (20, 22.5); the nearest chord end, at t = 5/11,
  // is (18.2, 22.3).
  Bitmap32 s(45, 35, kPaper);
  const PixelRect touched = DrawBezier(s, {{{0, 0}, {20, 30}, {20, 30}, {40, 0}}}, kInk, 1);
  EXPECT_EQ(s.at(0, 0), kInk);
  EXPECT_EQ(s.at(40, 0), kInk);
  EXPECT_EQ(s.at(20, 22), kInk);
  EXPECT_EQ(touched, (PixelRect{0, 0, 41, 23}));
  EXPECT_TRUE(InkConnected(s, {0, 0}, {40, 0}));
}

TEST(Bezier, CollinearPointsDrawAStraightLine) {
  // The first gesture: P0 = P1 = P2, P3 dragged.
  Bitmap32 curve(50, 30, kPaper), line(50, 30, kPaper);
  DrawBezier(curve, {{{3, 4}, {3, 4}, {3, 4}, {45, 4}}}, kInk, 1);
  CanvasLine(line, {3, 4}, {45, 4}, kInk);
  EXPECT_EQ(curve, line);
}

TEST(Bezier, ChordsFollowWangsBound) {
  EXPECT_EQ(BezierChordCount({{{5, 5}, {5, 5}, {5, 5}, {5, 5}}}), 1);
  // Second differences (40, 60) - ... : |p0 - 2 p1 + p2| = |(-20, -30)| = 36.06; sqrt(108.2).
  EXPECT_EQ(BezierChordCount({{{0, 0}, {20, 30}, {20, 30}, {40, 0}}}), 11);
  EXPECT_EQ(BezierChordCount({{{0, 0}, {1 << 30, 1 << 30}, {-(1 << 30), 0}, {0, 0}}}), 4096);
}

TEST(Bezier, WidePenAndFarControlPointsStayOnTheSurface) {
  Bitmap32 s(30, 30, kPaper);
  const PixelRect touched = DrawBezier(
      s, {{{-100000, 15}, {2000000000, -2000000000}, {-2000000000, 2000000000}, {100000, 15}}},
      kInk, 5);
  EXPECT_TRUE(test::Inside(touched, {0, 0, 30, 30}));
  EXPECT_TRUE(test::Inside(test::ChangedBox(Bitmap32(30, 30, kPaper), s), touched));
}

}  // namespace
}  // namespace pict
