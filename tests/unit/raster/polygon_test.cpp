/*
 * Checks polygon drawing pixel by pixel, through DrawPolygonAlternate, which takes an outline and
 * an inside colour, and DrawPolygon, which takes a pen with a width, a brush and an open or closed
 * path. Each test starts from a surface of plain paper, draws on it and compares the result with a
 * text picture, a second surface or a single colour. Where the returned rectangle is checked, it
 * must be the exact box of the changed pixels, clipped to the surface.
 */
#include "raster/polygon.h"

#include <gtest/gtest.h>

#include <limits>

#include "raster/canvas_line.h"
#include "raster_fixture.h"

namespace pict {
namespace {

using test::kInk;
using test::kOther;
using test::kPaper;

// The closing edge is implied: the bow tie's list ends at (0, 4), yet column 0 is ink up to (0,
// 0). In row 4 of the second picture the edges at columns 0, 2, 6 and 8 switch the fill on, off,
// on and off, giving "#o#...#o#". The joining diagonal is walked out and back, so its two
// crossings cancel.
TEST(Polygon, FillsInsideByTheAlternateRuleAndTracesTheOutline) {
  struct Case {
    std::vector<PixelPoint> points;
    std::vector<std::string> picture;
  };
  const Case cases[] = {
      // A bow tie, crossing itself in the middle.
      {{{0, 0}, {6, 4}, {6, 0}, {0, 4}}, {"#.....#", "###.###", "#oo#oo#", "###.###", "#.....#"}},
      // A square and a smaller one inside it, joined by a diagonal: the inner square is enclosed
      // twice and stays out.
      {{{0, 0}, {8, 0}, {8, 8}, {0, 8}, {0, 0}, {2, 2}, {6, 2}, {6, 6}, {2, 6}, {2, 2}},
       {"#########", "##oooooo#", "#o#####o#", "#o#...#o#", "#o#...#o#", "#o#...#o#", "#o#####o#",
        "#ooooooo#", "#########"}},
  };
  for (const Case& c : cases) {
    Bitmap32 s(static_cast<int32_t>(c.picture[0].size()), static_cast<int32_t>(c.picture.size()),
               kPaper);
    const PixelRect touched = DrawPolygonAlternate(s, c.points, kInk, kOther);
    EXPECT_EQ(test::Picture(s), c.picture);
    EXPECT_EQ(touched, test::ChangedBox(Bitmap32(s.width, s.height, kPaper), s));
  }
}

// Outline and inside share one colour, so the mask holds everything the polygon covers. The check
// runs one way: a traced pixel must be in the mask, but the mask also has the interior. The list
// ends on its first point, so the five lines form a closed loop.
TEST(Polygon, TheOutlineCoversWhatThePixelLineTracedAlongTheSamePoints) {
  const std::vector<PixelPoint> stroke{{3, 3}, {20, 5}, {12, 17}, {4, 11}, {18, 12}, {3, 3}};
  Bitmap32 traced(24, 20, kPaper), mask(24, 20, kPaper);
  for (size_t i = 0; i + 1 < stroke.size(); ++i) CanvasLine(traced, stroke[i], stroke[i + 1], kInk);
  DrawPolygonAlternate(mask, stroke, kOther, kOther);
  for (int32_t y = 0; y < 20; ++y) {
    for (int32_t x = 0; x < 24; ++x) {
      if (traced.at(x, y) == kInk) {
        EXPECT_EQ(mask.at(x, y), kOther) << x << "," << y;
      }
    }
  }
}

// Each side is 2^32 - 1 long, so its length computed in int32_t would overflow. The outline lies
// off the surface, which leaves all 16 x 12 pixels to the inside colour.
TEST(Polygon, VerticesFarOutsideFillOnlyTheVisiblePart) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  Bitmap32 s(16, 12, kPaper);
  const PixelRect touched = DrawPolygonAlternate(
      s, std::vector<PixelPoint>{{kMin, kMin}, {kMax, kMin}, {kMax, kMax}, {kMin, kMax}}, kInk,
      kOther);
  EXPECT_EQ(touched, (PixelRect{0, 0, 16, 12}));
  EXPECT_EQ(s, Bitmap32(16, 12, kOther));
}

// The polygon tool's figure: the alternate fill under the thick-line pen. '#' pen, 'o' brush.
TEST(PolygonFigure, ConvexConcaveSelfCrossingAndClipped) {
  struct Case {
    const char* what;
    std::vector<PixelPoint> points;
    int32_t width;
    std::vector<std::string> picture;
  };
  const Case cases[] = {
      {"convex",
       {{1, 1}, {10, 1}, {10, 7}, {1, 7}},
       1,
       {"..............", ".##########...", ".#oooooooo#...", ".#oooooooo#...", ".#oooooooo#...",
        ".#oooooooo#...", ".#oooooooo#...", ".##########...", ".............."}},
      {"concave: the notch stays outside",
       {{1, 1}, {12, 1}, {6, 5}, {12, 9}, {1, 9}},
       1,
       {"..............", ".############.", ".#oooooooo##..", ".#ooooooo#....", ".#ooooo##.....",
        ".#oooo#.......", ".#ooooo##.....", ".#ooooooo#....", ".#oooooooo##..", ".############.",
        ".............."}},
      {"self-crossing: the star's centre is crossed twice, so it is outside",
       {{6, 0}, {10, 10}, {0, 3}, {12, 3}, {2, 10}},
       1,
       {"......#.......", "......#.......", ".....#o#......", "#############.", ".##o#...#o##..",
        "...##...##....", "....##..#.....", "...#oo##o#....", "...#o#.#o#....", "..###...###...",
        "..#.......#..."}},
      {"clipped: vertices off the surface",
       {{-4, 2}, {8, -3}, {12, 8}},
       1,
       {"##ooooooo#....", "ooooooooo#....", "oooooooooo#...", "#ooooooooo#...", ".##oooooooo#..",
        "...###ooooo#..", "......###oo#..", ".........##o#.", "...........##."}},
      {"concave, width 3: the pen reaches one pixel either side of every edge",
       {{2, 2}, {13, 2}, {7, 6}, {13, 10}, {2, 10}},
       3,
       {"................", ".##############.", ".##############.", ".##############.",
        ".###ooo#######..", ".###oo######....", ".###oo#####.....", ".###oo######....",
        ".###ooo#######..", ".##############.", ".##############.", ".##############.",
        "................"}},
  };
  for (const Case& c : cases) {
    const int32_t w = static_cast<int32_t>(c.picture[0].size());
    const int32_t h = static_cast<int32_t>(c.picture.size());
    Bitmap32 s(w, h, kPaper);
    // The rectangle includes the pen's overhang: in the width 3 case the vertices span columns 2
    // to 13 and rows 2 to 10, and the result is {1, 1, 15, 12}.
    const PixelRect touched =
        DrawPolygon(s, c.points, {kInk, c.width, kOther}, PolygonPath::Closed);
    EXPECT_EQ(test::Picture(s), c.picture) << c.what;
    EXPECT_EQ(touched, test::ChangedBox(Bitmap32(w, h, kPaper), s)) << c.what;
  }
}

// These are the points of the concave case above, so the difference shows: column 1 has no ink
// between rows 1 and 9, where the closing edge would run, and no 'o' appears although a brush is
// passed.
TEST(PolygonFigure, AnOpenPathHasNoClosingEdgeAndNoFill) {
  Bitmap32 s(14, 10, kPaper);
  const PixelPoint points[] = {{1, 1}, {12, 1}, {6, 5}, {12, 9}, {1, 9}};
  TouchedSpans spans;
  DrawPolygon(s, points, {kInk, 1, kOther}, PolygonPath::Open, &spans);
  EXPECT_EQ(test::Picture(s),
            (std::vector<std::string>{"..............", ".############.", "..........##..",
                                      ".........#....", ".......##.....", "......#.......",
                                      ".......##.....", ".........#....", "..........##..",
                                      ".############."}));
  // The spans it logs cover what it wrote, so a preview can be taken off again exactly.
  Bitmap32 restored = s;
  spans.coalesce();
  // Spans exclude their right end. A written pixel missing from the log would stay ink here and
  // fail the comparison below.
  for (const RowSpan& span : spans.spans())
    for (int32_t x = span.left; x < span.right; ++x) restored.at(x, span.y) = kPaper;
  EXPECT_EQ(restored, Bitmap32(14, 10, kPaper));
}

}  // namespace
}  // namespace pict
