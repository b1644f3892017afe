// The polygon driven by the mouse: the first edge dragged, a click per vertex, closing on the
// first vertex or by a double click, cancelling, Shift, and what the view shows on the way.

#include <gtest/gtest.h>

#include "painting_fixture.h"
#include "raster/polygon.h"

namespace pict {
namespace {

class PolygonToolTest : public ::testing::Test, public PaintingFixture {
 protected:
  void SetUp() override { use(ToolId::Polygon); }
  void click(int32_t x, int32_t y, MouseButton b = MouseButton::Left) {
    press(x, y, b);
    release(x, y, b);
  }
  Bitmap32 drawn(std::vector<PixelPoint> points, const ShapeStyle& style) {
    Bitmap32 b(64, 48, kWhite);
    DrawPolygon(b, points, style, PolygonPath::Closed);
    return b;
  }
};

TEST_F(PolygonToolTest, AClickOnTheFirstVertexClosesItAsOneStep) {
  frame.state().toolState.lineWidth = 2;
  frame.state().toolState.fillStyle = FillStyle::Same;
  press(10, 10);
  moveTo(40, 10);
  EXPECT_EQ(status(2), "31 x 1");
  release(40, 10);
  click(40, 35);
  moveTo(60, 45);  // the rubber edge follows the pointer, here beyond the polygon's box
  EXPECT_EQ(status(1), "60,45");
  // Nothing reaches the picture before the polygon is closed.
  EXPECT_EQ(CountPainted(committed()), 0);
  EXPECT_EQ(surface(), committed());
  EXPECT_EQ(undoCount(), 0);

  press(12, 8);  // within three screen pixels of the first vertex
  EXPECT_EQ(committed(), drawn({{10, 10}, {40, 10}, {40, 35}}, {kRed, 2, kRed}));
  EXPECT_EQ(undoCount(), 1);
  EXPECT_FALSE(frame.canvasCaptured());
  EXPECT_EQ(status(2), "");
  // The view shows the polygon and nothing of the rubber edge.
  testing::ExpectShowsAFullRender(frame.document());
  release(12, 8);  // the closing click's release starts nothing
  moveTo(50, 40);
  EXPECT_EQ(surface(), committed());
  EXPECT_EQ(undoCount(), 1);
}

TEST_F(PolygonToolTest, ADoubleClickClosesItInTheColoursOfTheButtonThatBeganIt) {
  frame.state().toolState.fillStyle = FillStyle::Other;
  const MouseButton right = MouseButton::Right;
  press(5, 5, right);
  moveTo(50, 5);
  release(50, 5, right);
  click(50, 40, right);
  click(30, 20, right);
  press(30, 20, right);  // the double click's second press
  EXPECT_EQ(committed(), drawn({{5, 5}, {50, 5}, {50, 40}, {30, 20}}, {kBlue, 1, kRed}));
  EXPECT_EQ(undoCount(), 1);
}

TEST_F(PolygonToolTest, EscapeOrTheOtherButtonCancelsItAtAnyStage) {
  enum class Stage { FirstEdge, Waiting, PlacingAVertex };
  for (Stage stage : {Stage::FirstEdge, Stage::Waiting, Stage::PlacingAVertex}) {
    for (bool escape : {false, true}) {
      SCOPED_TRACE(static_cast<int>(stage) * 2 + escape);
      press(5, 5);
      moveTo(30, 5);
      if (stage != Stage::FirstEdge) {
        release(30, 5);
        moveTo(30, 30);
      }
      if (stage == Stage::PlacingAVertex) {
        press(30, 30);
        moveTo(10, 30);
      }
      if (escape)
        frame.cancelCanvasEdit();
      else
        press(20, 20, MouseButton::Right);
      EXPECT_FALSE(frame.canvasCaptured());
      EXPECT_EQ(status(2), "");
      EXPECT_EQ(CountPainted(surface()), 0);
      testing::ExpectShowsAFullRender(frame.document());
      release(20, 20, MouseButton::Right);
      release(10, 30);
      EXPECT_EQ(CountPainted(surface()), 0);
      EXPECT_EQ(undoCount(), 0);
    }
  }
  // After a cancel the next press begins a new polygon.
  press(2, 2);
  moveTo(20, 2);
  release(20, 2);
  click(20, 20);
  click(20, 20);
  EXPECT_EQ(committed(), drawn({{2, 2}, {20, 2}, {20, 20}}, {kRed, 1, std::nullopt}));
}

TEST_F(PolygonToolTest, ShiftKeepsTheEdgeBeingPlacedTo45Degrees) {
  modifiers = kShiftDown;
  press(10, 10);
  moveTo(40, 14);
  release(40, 14);  // to 40,10
  press(44, 40);
  release(44, 40);  // to 40,40: straight down from the last vertex
  press(12, 44);
  release(12, 44);  // to 12,40
  modifiers = 0;
  press(10, 10);
  EXPECT_EQ(committed(), drawn({{10, 10}, {40, 10}, {40, 40}, {12, 40}}, {kRed, 1, std::nullopt}));
}

TEST_F(PolygonToolTest, TheFirstVertexIsATargetOfTheSameScreenSizeAtEveryZoom) {
  zoom(CommandId::Zoom400);
  // Image pixel 3,3 is canvas 12..15; a press 4 canvas pixels past its first one adds a vertex,
  // one 3 pixels away closes.
  canvasMouse(MouseAction::Press, 12, 12);
  canvasMouse(MouseAction::Move, 80, 12);
  canvasMouse(MouseAction::Release, 80, 12);
  canvasMouse(MouseAction::Press, 80, 80);
  canvasMouse(MouseAction::Release, 80, 80);
  canvasMouse(MouseAction::Press, 16, 16);
  canvasMouse(MouseAction::Release, 16, 16);
  EXPECT_EQ(undoCount(), 0);
  canvasMouse(MouseAction::Press, 15, 9);
  EXPECT_EQ(committed(), drawn({{3, 3}, {20, 3}, {20, 20}, {4, 4}}, {kRed, 1, std::nullopt}));
}

TEST_F(PolygonToolTest, TheFirstVertexStaysTheTargetAfterAZoomBetweenClicks) {
  zoom(CommandId::Zoom400);
  canvasMouse(MouseAction::Press, 13, 13);  // image pixel 3,3
  canvasMouse(MouseAction::Move, 80, 13);
  canvasMouse(MouseAction::Release, 80, 13);
  canvasMouse(MouseAction::Press, 80, 80);
  canvasMouse(MouseAction::Release, 80, 80);
  zoom(CommandId::Zoom100);
  // Where the press was at 400 % is image pixel 13,13 now: a vertex, not the first one.
  click(13, 13);
  EXPECT_EQ(undoCount(), 0);
  click(4, 2);
  EXPECT_EQ(committed(), drawn({{3, 3}, {20, 3}, {20, 20}, {13, 13}}, {kRed, 1, std::nullopt}));
}

}  // namespace
}  // namespace pict
