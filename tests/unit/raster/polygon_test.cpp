/*
 * Checks polygon drawing with separate colours for outline and inside, on pictures small enough to
 * write as text. One test compares the outline with the pixel line along the same points, and
 * another puts the vertices at the ends of the coordinate range. Where the returned box is
 * checked, it must match exactly the pixels that changed.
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

TEST(Polygon, FillsInsideByTheAlternateRuleAndTracesTheOutline) {
  struct Case {
    std::vector<PixelPoint> points;
    std::vector<std::string> picture;
  };
  // A pixel is inside when the way out crosses an odd number of edges: (1, 2) of the bow tie
  // crosses the left edge only, while (4, 4) of the squares crosses two and stays paper. The bow
  // tie does not repeat its first point, yet its left side is drawn, so the polygon closes itself.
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

// Outline and inside share one colour here, so the mask is simply all that the polygon covers. The
// check runs one way only: the mask may hold more than the traced line, but must not miss any of
// it.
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

// All four edges lie off the surface, so no ink shows and the whole of it is inside. The sides are
// 2^32 - 1 long, more than 32-bit differences can hold.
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

}  // namespace
}  // namespace pict
