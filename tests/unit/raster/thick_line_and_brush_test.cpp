/*
 * Pins down which pixels wide pens and brushes paint, mostly by comparing them with shifted copies
 * of the one-pixel CanvasLine. The tests draw in kInk on blank kPaper bitmaps and check the result
 * against those copies, a text picture or an expected box. Whole bitmaps are compared where
 * possible, so a stray pixel fails just as a missing one does. Returned rectangles are half-open:
 * right and bottom lie one past the last painted pixel.
 */
#include <gtest/gtest.h>

#include <limits>

#include "raster/brush.h"
#include "raster/canvas_line.h"
#include "raster/thick_line.h"
#include "raster_fixture.h"

namespace pict {
namespace {

using test::kInk;
using test::kPaper;

TEST(ThickLine, AClickLeavesASquareOffsetByHalfThePenWidth) {
  struct Case {
    int32_t width, first, last;
  };
  // The square runs from 10 - (width - 1) / 2 to 10 + width / 2 in integer division, so an even
  // width puts its extra pixel right and below: width 4 covers 9 to 12.
  for (const Case c :
       {Case{1, 10, 10}, Case{2, 10, 11}, Case{3, 9, 11}, Case{4, 9, 12}, Case{5, 8, 12}}) {
    Bitmap32 s(20, 20, kPaper);
    const PixelRect touched = DrawThickLine(s, {10, 10}, {10, 10}, kInk, c.width);
    EXPECT_EQ(touched, (PixelRect{c.first, c.first, c.last + 1, c.last + 1})) << c.width;
    EXPECT_EQ(test::ChangedBox(Bitmap32(20, 20, kPaper), s), touched) << c.width;
    for (int32_t y = c.first; y <= c.last; ++y) {
      for (int32_t x = c.first; x <= c.last; ++x) EXPECT_EQ(s.at(x, y), kInk) << c.width;
    }
  }
}

TEST(ThickLine, IsTheUnionOfShiftedPixelLines) {
  Bitmap32 thick(30, 30, kPaper), copies(30, 30, kPaper);
  DrawThickLine(thick, {2, 3}, {27, 14}, kInk, 4);
  for (int32_t i = -1; i <= 2; ++i) {
    for (int32_t j = -1; j <= 2; ++j) CanvasLine(copies, {2 + j, 3 + i}, {27 + j, 14 + i}, kInk);
  }
  EXPECT_EQ(thick, copies);
}

TEST(ThickLine, ShiftedCopiesNearTheCoordinateLimitDoNotWrap) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  Bitmap32 s(10, 10, kPaper);
  // Width 5 shifts the ends by up to 2, and kMax + 2 does not fit int32_t.
  EXPECT_TRUE(DrawThickLine(s, {kMax, kMax}, {kMax - 1, kMax}, kInk, 5).empty());
  EXPECT_EQ(s, Bitmap32(10, 10, kPaper));
}

TEST(Brush, FootprintsOfEachShape) {
  struct Case {
    BrushShape shape;
    int32_t size;
    std::vector<std::string> picture;
  };
  const Case cases[] = {
      {BrushShape::Square, 1, {".....", ".....", "..#..", ".....", "....."}},
      {BrushShape::Square, 3, {".....", ".###.", ".###.", ".###.", "....."}},
      {BrushShape::Backslash, 3, {".....", ".#...", "..#..", "...#.", "....."}},
      {BrushShape::Slash, 5, {"....#", "...#.", "..#..", ".#...", "#...."}},
  };
  for (const Case& c : cases) {
    Bitmap32 s(5, 5, kPaper);
    DrawBrushFootprint(s, {2, 2}, {c.shape, c.size}, kInk);
    EXPECT_EQ(test::Picture(s), c.picture) << int(c.shape) << " " << c.size;
  }
}

// The sweep walks the line once per footprint row; the definition is one pixel line per
// footprint pixel. Both must agree for every shape and size, near and across the edges.
TEST(Brush, SweepIsTheUnionOfOnePixelLinePerFootprintPixel) {
  // A level line, a diagonal whose wider footprints cross the edges, a line that enters on the
  // left and leaves at the bottom, and a click in the last corner.
  const std::pair<PixelPoint, PixelPoint> ends[] = {
      {{10, 10}, {20, 10}}, {{3, 25}, {27, 1}}, {{-4, 2}, {12, 31}}, {{29, 29}, {29, 29}}};
  for (BrushShape shape : {BrushShape::Square, BrushShape::Backslash, BrushShape::Slash}) {
    for (int32_t size : {1, 3, 5, 7, 9}) {
      for (const auto& [a, b] : ends) {
        Bitmap32 swept(30, 30, kPaper), lines(30, 30, kPaper);
        DrawBrushSegment(swept, a, b, {shape, size}, kInk);
        // The sizes are odd, so this centres the footprint: size 5 gives offsets -2 to 2. Slash at
        // size 3 takes (i, j) = (0, 2), (1, 1) and (2, 0), rising to the right.
        const int32_t h = size / 2;
        for (int32_t i = 0; i < size; ++i) {
          for (int32_t j = 0; j < size; ++j) {
            const bool in = shape == BrushShape::Square ||
                            (shape == BrushShape::Backslash && i == j) ||
                            (shape == BrushShape::Slash && i == size - 1 - j);
            if (in) CanvasLine(lines, {a.x + j - h, a.y + i - h}, {b.x + j - h, b.y + i - h}, kInk);
          }
        }
        ASSERT_EQ(swept, lines) << int(shape) << " " << size << " from " << a.x << "," << a.y;
      }
    }
  }
}

TEST(Brush, BackslashOfSizeThreeSweepsThreeParallelLines) {
  Bitmap32 brush(30, 20, kPaper), lines(30, 20, kPaper);
  const PixelRect touched =
      DrawBrushSegment(brush, {10, 10}, {20, 10}, {BrushShape::Backslash, 3}, kInk);
  CanvasLine(lines, {9, 9}, {19, 9}, kInk);
  CanvasLine(lines, {10, 10}, {20, 10}, kInk);
  CanvasLine(lines, {11, 11}, {21, 11}, kInk);
  EXPECT_EQ(brush, lines);
  EXPECT_EQ(touched, (PixelRect{9, 9, 22, 12}));
}

TEST(Brush, SquareOfSizeFiveClickedAtAPointCoversTheSquareAroundIt) {
  Bitmap32 s(20, 20, kPaper);
  EXPECT_EQ(DrawBrushSegment(s, {10, 10}, {10, 10}, {BrushShape::Square, 5}, kInk),
            (PixelRect{8, 8, 13, 13}));
  EXPECT_EQ(test::ChangedBox(Bitmap32(20, 20, kPaper), s), (PixelRect{8, 8, 13, 13}));
}

}  // namespace
}  // namespace pict
