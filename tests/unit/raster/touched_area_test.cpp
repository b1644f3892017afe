// Every primitive reports what it wrote: the rectangle it returns is the box of the changed
// pixels, and the spans it logs cover exactly the pixels it wrote, also when the figure lies
// partly or wholly off the surface or its points sit at the ends of the coordinate range.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "raster/bezier.h"
#include "raster/brush.h"
#include "raster/canvas_line.h"
#include "raster/fill_rect.h"
#include "raster/shapes.h"
#include "raster/thick_line.h"
#include "raster_fixture.h"

namespace pict {
namespace {

using test::kInk;
using test::kOther;
using test::kPaper;

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

using Draw = std::function<PixelRect(Bitmap32&, PixelPoint, PixelPoint, TouchedSpans*)>;

// A rectangle or ellipse in the box of the two points.
Draw Shape(PixelRect (*draw)(Bitmap32&, const PixelRect&, const ShapeStyle&, TouchedSpans*),
           ShapeStyle style) {
  // Captures by value, because the returned Draw outlives this call and its parameters.
  return [=](Bitmap32& s, PixelPoint a, PixelPoint b, TouchedSpans* t) {
    return draw(s, BoxFromCorners(a, b), style, t);
  };
}

struct Primitive {
  const char* name;
  Draw draw;
};

// Outlines and fills alike use kInk on purpose: the tests repaint the logged spans in kInk and
// compare bitmaps, so a second colour here would fail even with a correct log.
const Primitive kPrimitives[] = {
    {"pixel line", [](Bitmap32& s, PixelPoint a, PixelPoint b,
                      TouchedSpans* t) { return CanvasLine(s, a, b, kInk, t); }},
    {"thick line 4", [](Bitmap32& s, PixelPoint a, PixelPoint b,
                        TouchedSpans* t) { return DrawThickLine(s, a, b, kInk, 4, t); }},
    {"brush square 9",
     [](Bitmap32& s, PixelPoint a, PixelPoint b, TouchedSpans* t) {
       return DrawBrushSegment(s, a, b, {BrushShape::Square, 9}, kInk, t);
     }},
    {"brush slash 7",
     [](Bitmap32& s, PixelPoint a, PixelPoint b, TouchedSpans* t) {
       return DrawBrushSegment(s, a, b, {BrushShape::Slash, 7}, kInk, t);
     }},
    {"rectangle 5 filled", Shape(&DrawRectangle, {kInk, 5, kInk})},
    {"rectangle 2", Shape(&DrawRectangle, {kInk, 2, std::nullopt})},
    {"ellipse 3 filled", Shape(&DrawEllipse, {kInk, 3, kInk})},
    {"ellipse 5", Shape(&DrawEllipse, {kInk, 5, std::nullopt})},
    {"bezier 5",
     [](Bitmap32& s, PixelPoint a, PixelPoint b, TouchedSpans* t) {
       // The four control points are the corners of the box of a and b, taken in an order that
       // crosses over, so extreme ends put the inner control points at the limits too.
       return DrawBezier(s, {{a, {b.x, a.y}, {a.x, b.y}, b}}, kInk, 5, t);
     }},
    {"rectangle fill",
     [](Bitmap32& s, PixelPoint a, PixelPoint b, TouchedSpans* t) {
       return FillPixelRect(s, BoxFromCorners(a, b), kInk, t);
     }},
};

// Chosen for a 40 by 30 surface: inside, crossing one or more edges, wholly outside, and at the
// coordinate limits. The pair ending at (-2, -1) misses the surface as a pixel line, yet the size
// 9 brush reaches 4 pixels further and paints up to (2, 3).
const std::pair<PixelPoint, PixelPoint> kEnds[] = {
    {{5, 5}, {30, 20}},           {{30, 2}, {3, 27}},           {{-3, 10}, {45, 12}},
    {{-20, -20}, {60, 50}},       {{-50, -9}, {-2, -1}},        {{38, 28}, {41, 31}},
    {{kMin, kMin}, {kMax, kMax}}, {{kMin, 14}, {kMax, 15}},     {{kMax, kMin}, {kMin, kMax}},
    {{12, kMin}, {13, kMax}},     {{kMax, kMax}, {kMax, kMax}}, {{10, 10}, {10, 10}},
    {{35, 27}, {4, 3}},           {{20, 29}, {22, 0}},
};

TEST(TouchedArea, RectangleAndSpansCoverExactlyThePixelsWritten) {
  for (const Primitive& p : kPrimitives) {
    for (const auto& [a, b] : kEnds) {
      Bitmap32 s(40, 30, kPaper);
      TouchedSpans spans;
      const PixelRect touched = p.draw(s, a, b, &spans);
      const std::string where = std::string(p.name) + " from " + std::to_string(a.x) + "," +
                                std::to_string(a.y) + " to " + std::to_string(b.x) + "," +
                                std::to_string(b.y);
      // The box is compared with one measured from the bitmap, so it must be tight: a merely
      // clipped bounding box that includes unpainted rows or columns fails.
      ASSERT_EQ(touched, test::ChangedBox(Bitmap32(40, 30, kPaper), s)) << where;
      ASSERT_EQ(spans.bounds(), touched) << where;
      Bitmap32 covered(40, 30, kPaper);
      for (const RowSpan& r : spans.spans()) {
        // Checked before the loop below writes through at(), so a span off the surface stops the
        // test first. Right is exclusive and may equal the width, 40, and empty spans are not
        // allowed in the log.
        ASSERT_TRUE(r.y >= 0 && r.y < 30 && r.left >= 0 && r.right <= 40 && r.left < r.right)
            << where;
        for (int32_t x = r.left; x < r.right; ++x) covered.at(x, r.y) = kInk;
      }
      // Equality works both ways: a painted pixel missing from the log stays kPaper in covered,
      // and a logged but unpainted one turns kInk.
      ASSERT_EQ(covered, s) << where;
    }
  }
}

// Coalesced, the spans still cover exactly what was written, and no two of a row overlap or
// touch: a wide pen's footprint rows no longer log each row several times.
TEST(TouchedArea, CoalescedSpansCoverTheSamePixelsOncePerStretch) {
  for (const Primitive& p : kPrimitives) {
    for (const auto& [a, b] : kEnds) {
      Bitmap32 s(40, 30, kPaper);
      TouchedSpans spans;
      p.draw(s, a, b, &spans);
      // Taken before coalesce() rewrites the log, to show that merging leaves the bounds
      // unchanged.
      const PixelRect bounds = spans.bounds();
      spans.coalesce();
      const std::string where = std::string(p.name) + " from " + std::to_string(a.x) + "," +
                                std::to_string(a.y) + " to " + std::to_string(b.x) + "," +
                                std::to_string(b.y);
      ASSERT_EQ(spans.bounds(), bounds) << where;
      Bitmap32 covered(40, 30, kPaper);
      const RowSpan* previous = nullptr;
      for (const RowSpan& r : spans.spans()) {
        if (previous) {
          ASSERT_GE(r.y, previous->y) << where;
          if (previous->y == r.y) {
            // Strictly greater, because right is exclusive: a span starting at the previous right
            // touches it and should have been joined, so at least one unpainted pixel must lie
            // between two spans of a row.
            ASSERT_GT(r.left, previous->right) << where;
          }
        }
        for (int32_t x = r.left; x < r.right; ++x) covered.at(x, r.y) = kInk;
        previous = &r;
      }
      ASSERT_EQ(covered, s) << where;
    }
  }
}

// Logs in every order coalesce alike: runs down or up the rows, many short runs, rows far apart.
TEST(TouchedArea, CoalescingJoinsOverlappingAndTouchingSpansOfARow) {
  struct Case {
    const char* what;
    std::vector<RowSpan> log;
    std::vector<RowSpan> expected;
  };
  std::vector<RowSpan> zigzag, zigzagJoined;
  // Visits rows 0, 39, 1, 38 and so on to 19, 20, each once, so the log keeps changing direction
  // and never forms a long ordered run.
  for (int32_t i = 0; i < 40; ++i) zigzag.push_back({i % 2 ? 39 - i / 2 : i / 2, 0, 3});
  for (int32_t y = 0; y < 40; ++y) zigzagJoined.push_back({y, 0, 3});
  // Spans that share only an end are joined: 0 to 4, 4 to 6 and 5 to 9 become 0 to 9, while 10 to
  // 12 stays apart because pixel 9 is free. The last case has rows almost 2^32 apart, so their
  // distance does not fit int32_t and storage for each row between them is out of the question.
  const Case cases[] = {
      {"touching, overlapping, apart",
       {{1, 0, 4}, {1, 4, 6}, {1, 5, 9}, {1, 10, 12}},
       {{1, 0, 9}, {1, 10, 12}}},
      {"two runs down",
       {{0, 0, 2}, {1, 0, 2}, {0, 1, 5}, {1, 3, 4}},
       {{0, 0, 5}, {1, 0, 2}, {1, 3, 4}}},
      {"a run up", {{2, 5, 6}, {1, 5, 6}, {0, 5, 6}, {1, 6, 8}}, {{0, 5, 6}, {1, 5, 8}, {2, 5, 6}}},
      {"many short runs", zigzag, zigzagJoined},
      {"rows far apart",
       {{kMax - 1, 0, 1}, {kMin, 0, 1}, {0, 0, 1}},
       {{kMin, 0, 1}, {0, 0, 1}, {kMax - 1, 0, 1}}},
  };
  for (const Case& c : cases) {
    TouchedSpans spans;
    for (const RowSpan& r : c.log) spans.add(r.y, r.left, r.right);
    spans.coalesce();
    EXPECT_EQ(spans.spans(), c.expected) << c.what;
  }
}

TEST(TouchedArea, ASteepWideLineCoalescesToOneSpanPerRow) {
  Bitmap32 s(40, 100, kOther);
  TouchedSpans spans;
  DrawThickLine(s, {10, 5}, {20, 90}, kInk, 5, &spans);
  // A loose floor of 340: 86 points times 5 footprint rows would make 430.
  EXPECT_GT(spans.spans().size(), 4u * (90 - 5));  // a span per footprint row and point
  spans.coalesce();
  // Neighbouring points shift by at most one column, so the 5-pixel stretches landing on a row
  // overlap and merge into one. Rows 3 to 92 leave 90 spans.
  EXPECT_EQ(spans.spans().size(), static_cast<size_t>(spans.bounds().height()));
  // Only the first point's top footprint row reaches row 3: 5 - 2 = 3, with x from 10 - 2 to 10 +
  // 2, hence 8 to 13 exclusive.
  EXPECT_EQ(spans.spans().front(), (RowSpan{3, 8, 13}));
}

TEST(TouchedArea, AHorizontalStrokeLogsOneSpanPerRow) {
  Bitmap32 s(100, 20, kOther);
  TouchedSpans spans;
  DrawThickLine(s, {10, 10}, {80, 10}, kInk, 5, &spans);
  // Counted without calling coalesce(), so the drawing itself must log each of the rows 8 to 12 as
  // a single span instead of one for every point along the line.
  EXPECT_EQ(spans.spans().size(), 5u);
  EXPECT_EQ(spans.spans().front(), (RowSpan{8, 8, 83}));
}

}  // namespace
}  // namespace pict
