#include <gtest/gtest.h>

#include "document/autoscroll.h"
#include "document/selection_handles.h"

namespace pict {
namespace {

TEST(SelectionHandles, TheHandleUnderThePointerWinsOverTheBody) {
  // A 40 x 30 selection shown at (100, 50): its border runs at x = 99 and 140, y = 49 and 80,
  // and the handles lie just outside it.
  const ViewRect shown{100, 50, 40, 30};
  struct Case {
    ViewPoint at;
    SelectionPart part;
  };
  const Case cases[] = {
      {{120, 60}, SelectionPart::Body},
      {{99, 49}, SelectionPart::Body},  // the dashed border itself
      {{140, 80}, SelectionPart::Body},
      {{93, 43}, SelectionPart::TopLeft},
      {{98, 48}, SelectionPart::TopLeft},
      {{92, 43}, SelectionPart::Outside},
      {{117, 45}, SelectionPart::Top},
      {{141, 43}, SelectionPart::TopRight},
      {{146, 62}, SelectionPart::Right},
      {{146, 86}, SelectionPart::BottomRight},
      {{147, 86}, SelectionPart::Outside},
      {{122, 81}, SelectionPart::Bottom},
      {{95, 85}, SelectionPart::BottomLeft},
      {{93, 67}, SelectionPart::Left},
      {{93, 70}, SelectionPart::Outside},  // beside the left edge, below its handle
  };
  const ViewRect view{0, 0, 1000, 1000};
  for (const Case& c : cases)
    EXPECT_EQ(SelectionPartAt(shown, view, c.at), c.part) << c.at.x << "," << c.at.y;
  // A one-pixel selection still has all eight handles: each one's centre picks it.
  const ViewRect dot{100, 50, 1, 1};
  for (size_t i = 0; i < kHandleCount; ++i) {
    const ViewRect square = HandleRects(dot, view)[i];
    const ViewPoint centre{square.x + kHandleSize / 2, square.y + kHandleSize / 2};
    EXPECT_EQ(SelectionPartAt(dot, view, centre), kHandles[i]) << i;
  }
}

TEST(SelectionHandles, HandlesCutByTheViewsEdgeMoveInside) {
  // A whole 100 x 80 picture selected in a view whose client area starts at (2, 2), the canvas
  // at (3, 3): the handles above and left of it would lie outside.
  const ViewRect client{2, 2, 500, 400};
  const auto squares = HandleRects({3, 3, 100, 80}, client);
  EXPECT_EQ(squares[0], (ViewRect{2, 2, kHandleSize, kHandleSize}));     // top-left
  EXPECT_EQ(squares[1], (ViewRect{50, 2, kHandleSize, kHandleSize}));    // top
  EXPECT_EQ(squares[4], (ViewRect{104, 84, kHandleSize, kHandleSize}));  // bottom-right
  EXPECT_EQ(squares[7], (ViewRect{2, 40, kHandleSize, kHandleSize}));    // left
  EXPECT_EQ(SelectionPartAt({3, 3, 100, 80}, client, {4, 4}), SelectionPart::TopLeft);
  // The same at the far edges of the view.
  const auto far = HandleRects({400, 300, 100, 100}, client);
  EXPECT_EQ(far[4], (ViewRect{496, 396, kHandleSize, kHandleSize}));
  // A selection scrolled well out of the view keeps its handles where they are.
  EXPECT_EQ(HandleRects({-300, 50, 100, 80}, client)[0].x, -307);
}

TEST(SelectionHandles, ADraggedHandleMovesItsEdgesAndKeepsTheOthers) {
  const PixelRect from{10, 20, 60, 60};  // 50 x 40
  struct Case {
    const char* what;
    SelectionPart handle;
    int32_t dx, dy;
    bool keepAspect;
    PixelRect box;
  };
  const Case cases[] = {
      {"bottom-right grows", SelectionPart::BottomRight, 10, 5, false, {10, 20, 70, 65}},
      {"top-left shrinks", SelectionPart::TopLeft, 10, -5, false, {20, 15, 60, 60}},
      {"a middle handle ignores the other axis",
       SelectionPart::Top,
       30,
       -10,
       false,
       {10, 10, 60, 60}},
      {"past the opposite edge stays one pixel",
       SelectionPart::Left,
       60,
       0,
       false,
       {59, 20, 60, 60}},
      {"the longest side is capped", SelectionPart::Right, 100000, 0, false, {10, 20, 65545, 60}},
      {"Shift: a corner follows the larger stretch",
       SelectionPart::BottomRight,
       50,
       0,
       true,
       {10, 20, 110, 100}},
      {"Shift: the top-left corner keeps the bottom-right",
       SelectionPart::TopLeft,
       -25,
       3,
       true,
       {-15, 0, 60, 60}},
      {"Shift: a middle handle grows about the centre",
       SelectionPart::Right,
       50,
       0,
       true,
       {10, 0, 110, 80}},
      {"Shift: a middle handle shrinks about the centre",
       SelectionPart::Bottom,
       0,
       -20,
       true,
       {22, 20, 47, 40}},
      {"Shift: never below one pixel", SelectionPart::Left, 49, 0, true, {59, 39, 60, 40}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResizedBox(from, c.handle, c.dx, c.dy, c.keepAspect), c.box) << c.what;
}

TEST(SelectionHandles, PointerMovesBecomeWholeImagePixels) {
  EXPECT_EQ(ZoomedDeltaToImage(7, 2), 1);    // 400 %: 7 zoomed pixels are one image pixel
  EXPECT_EQ(ZoomedDeltaToImage(-7, 2), -1);  // toward zero, as on the other side
  EXPECT_EQ(ZoomedDeltaToImage(3, 0), 3);
  EXPECT_EQ(ZoomedDeltaToImage(3, -1), 6);  // 50 %: each zoomed pixel is two
}

TEST(Autoscroll, ScrollsTowardsAPointerOutsideTheClientArea) {
  // A client area of 300 x 200 inside the 2-pixel edge, at 400 %.
  CanvasGeometry::Placement p;
  p.clientWidth = 300;
  p.clientHeight = 200;
  p.canvasWidth = 2000;
  p.canvasHeight = 2000;
  p.zoomShift = 2;
  struct Case {
    ViewPoint at;
    int32_t zoomShift;
    ScrollDelta delta;
  };
  const Case cases[] = {
      {{150, 100}, 2, {0, 0}},     // inside
      {{2, 2}, 2, {0, 0}},         // the first client pixel
      {{1, 100}, 2, {-4, 0}},      // just out: at least one zoomed image pixel
      {{320, 100}, 2, {19, 0}},    // as far as it is out
      {{150, -500}, 2, {0, -64}},  // capped
      {{-30, 230}, 2, {-32, 29}},  // both axes
      {{320, 100}, -1, {0, 0}},    // zoomed out: no scroll
      {{302, 100}, 0, {1, 0}},     // 100 %: one pixel
  };
  for (const Case& c : cases) {
    p.zoomShift = c.zoomShift;
    EXPECT_EQ(AutoscrollDelta(CanvasGeometry(p), c.at, c.zoomShift), c.delta)
        << c.at.x << "," << c.at.y << " at shift " << c.zoomShift;
  }
}

}  // namespace
}  // namespace pict
