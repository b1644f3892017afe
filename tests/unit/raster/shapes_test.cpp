/*
 * Pins the pixels of rectangles, ellipses and rounded rectangles, and the box spanned by a drag
 * between two pixels. Boxes are half-open: the outline follows the outermost pixels inside the
 * box, and a wider pen thickens around them, partly outside it. Shapes are drawn with a pen
 * colour, a width and an optional brush, then compared with text pictures, with another shape or
 * by properties such as symmetry. Returned rectangles count the pen's overhang but stop at the
 * surface's edges.
 */
#include "raster/shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "raster_fixture.h"

namespace pict {
namespace {

using test::kInk;
using test::kOther;
using test::kPaper;
using Rows = std::vector<std::string>;

// Right and bottom are the larger coordinate plus one: x values of 10 and 5 give left 5 and right
// 11. A click without movement therefore yields a box of one pixel, not an empty one.
TEST(BoxFromCorners, HoldsBothCornerPixelsWhicheverWayTheDragRuns) {
  EXPECT_EQ(BoxFromCorners({10, 10}, {5, 20}), (PixelRect{5, 10, 11, 21}));
  EXPECT_EQ(BoxFromCorners({5, 20}, {10, 10}), (PixelRect{5, 10, 11, 21}));
  EXPECT_EQ(BoxFromCorners({3, 3}, {3, 3}), (PixelRect{3, 3, 4, 4}));
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // One past kMax does not fit in int32_t, so right and bottom stay at kMax instead of wrapping to
  // a negative value.
  EXPECT_EQ(BoxFromCorners({0, 0}, {kMax, kMax}), (PixelRect{0, 0, kMax, kMax}));
}

TEST(Rectangle, PenOnTheBorderAndBrushInside) {
  struct Case {
    std::optional<PixelWord> brush;
    int32_t width;
    Rows picture;
  };
  // The box's border pixels are columns 2 and 6 and rows 1 and 4. Width 2 adds the pixel to the
  // right and below, so the pen takes columns 2-3 and 6-7, rows 1-2 and 4-5, and the brush keeps
  // two pixels of row 3. Width 3 adds one pixel on either side: rows 0-2 and 3-5 meet, and no
  // inside is left.
  const Case cases[] = {
      {std::nullopt,
       1,
       {".........", "..#####..", "..#...#..", "..#...#..", "..#####..", "........."}},
      {kOther, 1, {".........", "..#####..", "..#ooo#..", "..#ooo#..", "..#####..", "........."}},
      {kOther, 2, {".........", "..######.", "..######.", "..##oo##.", "..######.", "..######."}},
      {std::nullopt,
       3,
       {".#######.", ".#######.", ".#######.", ".#######.", ".#######.", ".#######."}},
  };
  for (const Case& c : cases) {
    Bitmap32 s(9, 6, kPaper);
    const PixelRect touched = DrawRectangle(s, {2, 1, 7, 5}, {kInk, c.width, c.brush});
    EXPECT_EQ(test::Picture(s), c.picture) << c.width;
    EXPECT_EQ(touched, test::ChangedBox(Bitmap32(9, 6, kPaper), s)) << c.width;
  }
}

// The surface starts in kOther rather than paper, so a null brush that wrote the background colour
// would be noticed. The pen covers 0-2 and 9-11 along each axis, which leaves 3 to 8 untouched.
TEST(Rectangle, NullBrushLeavesTheInsideAsItWas) {
  Bitmap32 s(12, 12, kOther);
  DrawRectangle(s, {1, 1, 11, 11}, {kInk, 3, std::nullopt});
  for (int32_t y = 3; y <= 8; ++y) {
    for (int32_t x = 3; x <= 8; ++x) EXPECT_EQ(s.at(x, y), kOther);
  }
}

TEST(Ellipse, PinnedShapesOfSmallBoxes) {
  struct Case {
    PixelRect box;
    std::optional<PixelWord> brush;
    int32_t width;
    Rows picture;
  };
  // A box two pixels high is all outline, so its brush shows nowhere, and a box one pixel wide
  // becomes a plain column. The last case is the first one moved by (1, 1) with a pen of 3: its
  // middle row grows from single pixels at columns 1 and 9 to columns 0-2 and 8-10.
  const Case cases[] = {
      {{0, 0, 9, 7},
       std::nullopt,
       1,
       {"..#####..", ".#.....#.", "#.......#", "#.......#", "#.......#", ".#.....#.", "..#####.."}},
      {{0, 0, 9, 7},
       kOther,
       1,
       {"..#####..", ".#ooooo#.", "#ooooooo#", "#ooooooo#", "#ooooooo#", ".#ooooo#.", "..#####.."}},
      {{0, 0, 8, 6},
       std::nullopt,
       1,
       {"..####..", ".#....#.", "#......#", "#......#", ".#....#.", "..####.."}},
      {{0, 0, 9, 3}, kOther, 1, {".#######.", "#ooooooo#", ".#######."}},
      {{0, 0, 6, 2}, kOther, 1, {"######", "######"}},
      {{0, 0, 1, 4}, std::nullopt, 1, {"#", "#", "#", "#"}},
      {{1, 1, 10, 8},
       std::nullopt,
       3,
       {"..#######..", ".#########.", "###########", "####...####", "###.....###", "####...####",
        "###########", ".#########.", "..#######.."}},
  };
  for (const Case& c : cases) {
    Bitmap32 s(static_cast<int32_t>(c.picture[0].size()), static_cast<int32_t>(c.picture.size()),
               kPaper);
    const PixelRect touched = DrawEllipse(s, c.box, {kInk, c.width, c.brush});
    EXPECT_EQ(test::Picture(s), c.picture) << c.box.right << "x" << c.box.bottom;
    EXPECT_EQ(touched, test::ChangedBox(Bitmap32(s.width, s.height, kPaper), s));
  }
}

// For boxes of every size up to 24 x 24: the one-pixel ellipse touches all four sides of its
// box, stays inside it, is symmetric about both axes, and its filled form is one run per row.
TEST(Ellipse, TouchesEverySideOfItsBoxSymmetricallyAtEverySize) {
  for (int32_t w = 1; w <= 24; ++w) {
    for (int32_t h = 1; h <= 24; ++h) {
      // The margin of two pixels on every side exposes anything drawn outside the box. It also
      // centres the box, so mirroring the surface's coordinates mirrors the ellipse: column 2
      // pairs with column w + 1.
      Bitmap32 s(w + 4, h + 4, kPaper);
      const PixelRect box{2, 2, 2 + w, 2 + h};
      // Pen and brush are both ink, so the shape is solid. A result equal to the box means all
      // four sides are reached and none is passed.
      EXPECT_EQ(DrawEllipse(s, box, {kInk, 1, kInk}), box) << w << "x" << h;
      for (int32_t y = 0; y < s.height; ++y) {
        int32_t runs = 0;
        for (int32_t x = 0; x < s.width; ++x) {
          const bool ink = s.at(x, y) == kInk;
          // Counts the starts of ink runs; testing x == 0 first keeps the look to the left from
          // reading column -1.
          if (ink && (x == 0 || s.at(x - 1, y) != kInk)) ++runs;
          ASSERT_EQ(ink, s.at(s.width - 1 - x, y) == kInk) << w << "x" << h;
          ASSERT_EQ(ink, s.at(x, s.height - 1 - y) == kInk) << w << "x" << h;
        }
        // Column 2 is in the box at every width, so this asks only whether the row is: one run
        // inside, none in the margins.
        ASSERT_EQ(runs, box.contains(2, y) ? 1 : 0) << w << "x" << h << " row " << y;
      }
    }
  }
}

TEST(Ellipse, TheDragBoxFromTheRightToTheLeftIsNormalised) {
  Bitmap32 s(30, 30, kPaper);
  EXPECT_EQ(DrawEllipse(s, BoxFromCorners({10, 10}, {5, 20}), {kInk, 1, std::nullopt}),
            (PixelRect{5, 10, 11, 21}));
}

// The rectangle's pen and brush with each corner cut round; a 12 x 9 box has a corner radius
// of 1. '#' pen, 'o' brush; the null brush leaves the 'o' pixels as they were.
TEST(RoundedRectangle, EveryPenWidthWithAndWithoutBrush) {
  // Entry width - 1 belongs to each pen width. The pen reaches (width - 1) / 2 pixels up and left
  // of the border pixel and width / 2 down and right, both rounded down: on the left border,
  // column 3, width 4 covers columns 2 to 5. Width 5 fills rows 0 to 12, the full height of the
  // surface.
  const std::vector<std::string> pictures[] = {
      {"..................", "..................", "....##########....", "...#oooooooooo#...",
       "...#oooooooooo#...", "...#oooooooooo#...", "...#oooooooooo#...", "...#oooooooooo#...",
       "...#oooooooooo#...", "...#oooooooooo#...", "....##########....", "..................",
       ".................."},
      {"..................", "..................", "....###########...", "...#############..",
       "...##ooooooooo##..", "...##ooooooooo##..", "...##ooooooooo##..", "...##ooooooooo##..",
       "...##ooooooooo##..", "...##ooooooooo##..", "...#############..", "....###########...",
       ".................."},
      {"..................", "...############...", "..##############..", "..##############..",
       "..###oooooooo###..", "..###oooooooo###..", "..###oooooooo###..", "..###oooooooo###..",
       "..###oooooooo###..", "..##############..", "..##############..", "...############...",
       ".................."},
      {"..................", "...#############..", "..###############.", "..###############.",
       "..###############.", "..####ooooooo####.", "..####ooooooo####.", "..####ooooooo####.",
       "..####ooooooo####.", "..###############.", "..###############.", "..###############.",
       "...#############.."},
      {"..##############..", ".################.", ".################.", ".################.",
       ".################.", ".#####oooooo#####.", ".#####oooooo#####.", ".#####oooooo#####.",
       ".################.", ".################.", ".################.", ".################.",
       "..##############.."},
  };
  for (int32_t width = 1; width <= 5; ++width) {
    const std::vector<std::string>& filled = pictures[width - 1];
    // The brush must not affect the pen's pixels, so the picture without a brush is the filled one
    // with each 'o' turned back into paper.
    std::vector<std::string> outline = filled;
    for (std::string& row : outline) std::replace(row.begin(), row.end(), 'o', '.');
    for (const std::optional<PixelWord> brush :
         {std::optional<PixelWord>(kOther), std::optional<PixelWord>()}) {
      Bitmap32 s(18, 13, kPaper);
      const PixelRect touched = DrawRoundedRectangle(s, {3, 2, 15, 11}, {kInk, width, brush});
      EXPECT_EQ(test::Picture(s), brush ? filled : outline) << width;
      EXPECT_EQ(touched, test::ChangedBox(Bitmap32(18, 13, kPaper), s)) << width;
    }
  }
}

TEST(RoundedRectangle, CornersGrowWithTheSmallerSide) {
  // The radius is a sixth of the smaller side, rounded down.
  EXPECT_EQ(RoundedCornerRadius(5, 100), 0);
  EXPECT_EQ(RoundedCornerRadius(100, 6), 1);
  EXPECT_EQ(RoundedCornerRadius(32, 18), 3);
  EXPECT_EQ(RoundedCornerRadius(0, 0), 0);
  // Below six pixels it is the rectangle.
  Bitmap32 round(8, 8, kPaper), plain(8, 8, kPaper);
  // This box is 5 x 6, and 5 / 6 rounds down to a radius of 0.
  DrawRoundedRectangle(round, {1, 1, 6, 7}, {kInk, 1, kOther});
  DrawRectangle(plain, {1, 1, 6, 7}, {kInk, 1, kOther});
  EXPECT_EQ(round, plain);
  // A 32 x 18 box: each corner steps in over three rows, the same in all four.
  Bitmap32 s(34, 20, kPaper);
  // The radius is 18 / 6 = 3. The box starts at column 1, and the ink starts at column 3, then 2,
  // then 1 in the first three rows; rows 17 and 18 mirror rows 2 and 1.
  DrawRoundedRectangle(s, {1, 1, 33, 19}, {kInk, 1, std::nullopt});
  const std::vector<std::string> picture = test::Picture(s);
  EXPECT_EQ(picture[1], "...############################...");
  EXPECT_EQ(picture[2], "..#............................#..");
  EXPECT_EQ(picture[3], ".#..............................#.");
  EXPECT_EQ(picture[17], picture[2]);
  EXPECT_EQ(picture[18], picture[1]);
}

TEST(RoundedRectangle, ClipsFarOutsideBoxes) {
  Bitmap32 s(10, 10, kPaper);
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // The box is 2 * kMax wide, too much for int32_t, and its left and right borders are off the
  // surface. Its border rows 3 and 5 widen to 2-4 and 4-6, which meet at row 4 and leave no row
  // for the brush.
  const PixelRect touched = DrawRoundedRectangle(s, {-kMax, 3, kMax, 6}, {kInk, 3, kOther});
  // A box this wide is a band across the surface: pen rows 2 to 6, brush none inside.
  EXPECT_EQ(touched, (PixelRect{0, 2, 10, 7}));
  EXPECT_EQ(s.at(5, 4), kInk);
  EXPECT_EQ(s.at(5, 7), kPaper);
}

}  // namespace
}  // namespace pict
