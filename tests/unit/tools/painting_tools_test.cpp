// The flood fill, brush, spray, colour picker and hot spot driven by the mouse, and the canvas's
// own rules: the pointer mapping at every zoom, the dropped repeated moves.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "painting_fixture.h"
#include "raster/brush.h"
#include "raster/canvas_line.h"

namespace pict {
namespace {

// Each test plays mouse gestures through the fixture's frame and reads the outcome from the
// committed pixels, the surface and the zoomed view, which change at different moments of a
// gesture. A stroke in progress shows on the surface or in the view, and the release is what
// brings it into the committed pixels and the history. The brush tests compute the expected bitmap
// with the raster routines and compare whole images. The spray's dots come from a worker, so its
// tests first wait for a batch and then check bounds instead of exact pixels.
class PaintingToolsTest : public ::testing::Test, public PaintingFixture {};

// The black pixels of the diagonal touch each other only at their corners, so a fill that spread
// through corners would leak into the lower left half. The loop expects red only where x > y.
TEST_F(PaintingToolsTest, FillStopsAtADiagonalAndEveryPressIsAnUndoStep) {
  Bitmap32 picture(16, 16, kWhite);
  for (int32_t i = 0; i < 16; ++i) picture.at(i, i) = kBlack;
  setPicture(Bitmap32(picture));
  use(ToolId::Fill);
  press(10, 2);  // above the diagonal
  release(10, 2);
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 16; ++x)
      ASSERT_EQ(committed().at(x, y), x > y ? kRed : x == y ? kBlack : kWhite) << x << "," << y;
  EXPECT_EQ(undoCount(), 1);

  press(12, 1);  // the foreground colour on itself: nothing changes, but a step is made
  EXPECT_EQ(undoCount(), 2);
  // The left press above was never released, yet the right one still fills, with the background
  // colour. (0, 15) is the far corner of the lower half.
  press(2, 10, MouseButton::Right);
  EXPECT_EQ(committed().at(0, 15), kBlue);
  EXPECT_EQ(committed(), surface());
}

TEST_F(PaintingToolsTest, BrushStrokeIsReplayedFromItsPoints) {
  struct Case {
    BrushShape shape;
    uint32_t size;
    std::vector<PixelPoint> points;
  };
  // The last case repeats a point and ends outside the image, so it also covers a dropped move and
  // clipping at the left edge.
  const Case cases[] = {
      // A click paints one footprint: the square from (8, 8) to (12, 12).
      {BrushShape::Square, 5, {{10, 10}}},
      // Three lines from (9, 9), (10, 10), (11, 11) to (19, 9), (20, 10), (21, 11).
      {BrushShape::Backslash, 3, {{10, 10}, {20, 10}}},
      {BrushShape::Slash, 9, {{3, 3}, {30, 20}, {30, 20}, {-5, 40}}},
  };
  use(ToolId::Brush);
  for (const Case& c : cases) {
    setPicture(Bitmap32(40, 40, kWhite));
    frame.state().toolState.brushShape = c.shape;
    frame.state().toolState.brushSize = c.size;
    press(c.points[0].x, c.points[0].y);
    // Starts again at points[0], which is the press's own position and must add nothing. The
    // picture stays white until the release.
    for (const PixelPoint& p : c.points) moveTo(p.x, p.y);
    EXPECT_EQ(CountPainted(committed()), 0);
    release(c.points.back().x, c.points.back().y);
    Bitmap32 expected(40, 40, kWhite);
    const Brush brush{c.shape, static_cast<int32_t>(c.size)};
    // A segment from a point to itself paints the single footprint that the press alone leaves.
    DrawBrushSegment(expected, c.points[0], c.points[0], brush, kRed);
    for (size_t i = 1; i < c.points.size(); ++i)
      DrawBrushSegment(expected, c.points[i - 1], c.points[i], brush, kRed);
    EXPECT_EQ(committed(), expected) << int(c.shape);
    EXPECT_EQ(surface(), expected);
    testing::ExpectShowsAFullRender(frame.document());
  }
  // Built from plain lines, so this check does not rest on DrawBrushSegment, which the expected
  // images above share with the stroke.
  Bitmap32 backslash(40, 40, kWhite);
  for (int32_t k = -1; k <= 1; ++k) CanvasLine(backslash, {10 + k, 10 + k}, {20 + k, 10 + k}, kRed);
  setPicture(Bitmap32(40, 40, kWhite));
  frame.state().toolState.brushShape = BrushShape::Backslash;
  frame.state().toolState.brushSize = 3;
  drag({10, 10}, {20, 10});
  EXPECT_EQ(committed(), backslash);
}

TEST_F(PaintingToolsTest, HoverFootprintIsShownInBlackButNeverReachesThePixels) {
  // With both colours white, a black pixel can only come from the footprint, and CountPainted
  // would catch any of it left in the image.
  frame.state().paletteColors[kPaletteForeground] = ColorRefFromPixel(kWhite);
  frame.state().paletteColors[kPaletteBackground] = ColorRefFromPixel(kWhite);
  frame.state().toolState.brushSize = 3;
  use(ToolId::Brush);
  moveTo(10, 10);
  EXPECT_EQ(status(1), "10,10");
  // Size 3 reaches one pixel to each side of the pointer, so (9, 9) is a corner for (10, 10), as
  // (21, 21) is for (20, 20).
  EXPECT_EQ(frame.document().zoomedView().pixelAt(9, 9), kBlack);
  moveTo(20, 20);
  EXPECT_EQ(frame.document().zoomedView().pixelAt(9, 9), kWhite);  // the old one is gone
  EXPECT_EQ(frame.document().zoomedView().pixelAt(21, 21), kBlack);
  EXPECT_EQ(CountPainted(surface()), 0);
  drag({20, 20}, {25, 20});  // white on white
  moveTo(30, 30);
  EXPECT_EQ(CountPainted(committed()), 0);
  EXPECT_EQ(CountPainted(surface()), 0);
}

TEST_F(PaintingToolsTest, StrokeLongerThanThePointListStaysWhole) {
  use(ToolId::Brush);
  constexpr int kMoves = 40000;
  press(0, 0);
  Bitmap32 expected(64, 48, kWhite);
  PixelPoint last{0, 0};
  DrawBrushSegment(expected, last, last, Brush{}, kRed);
  // x runs through 0 to 63 and the row changes every 64 moves: move 64 goes to (0, 1), and move
  // 3008 is the first on row 47, as 3008 / 64 = 47.
  for (int i = 1; i <= kMoves; ++i) {
    // Back and forth along a row; the stroke's last part lies where the first did not.
    const PixelPoint p{i % 64, (i / 64) % 48 == 47 ? 47 : (i / 64) % 47};
    moveTo(p.x, p.y);
    if (p != last) DrawBrushSegment(expected, last, p, Brush{}, kRed);
    last = p;
  }
  release(last.x, last.y);
  EXPECT_EQ(committed(), expected);
}

TEST_F(PaintingToolsTest, PickerTakesTheColourOfTheButtonPressed) {
  Bitmap32 picture(8, 8, kWhite);
  picture.at(3, 4) = 0x00FF0000;
  picture.at(5, 5) = 0x0012AB34;
  setPicture(std::move(picture));
  // The fixture's foreground is red like the pixel at (3, 4), so without black here a right press
  // that wrongly set the foreground would go unnoticed.
  frame.state().paletteColors[kPaletteForeground] = ColorRefFromPixel(kBlack);
  use(ToolId::Picker);
  EXPECT_EQ(platform.canvasCursor, CanvasCursor::Dropper);
  const int repaints = platform.invalidations[WindowPart::PaletteBar];
  press(3, 4, MouseButton::Right);
  release(3, 4, MouseButton::Right);
  EXPECT_EQ(PixelFromColorRef(frame.state().paletteColors[kPaletteBackground]), 0x00FF0000u);
  EXPECT_EQ(PixelFromColorRef(frame.state().paletteColors[kPaletteForeground]), kBlack);
  press(5, 5);
  EXPECT_EQ(PixelFromColorRef(frame.state().paletteColors[kPaletteForeground]), 0x0012AB34u);
  // One repaint for each of the two picks, counted from the baseline because the setup may have
  // repainted the bar too.
  EXPECT_EQ(platform.invalidations[WindowPart::PaletteBar], repaints + 2);
  EXPECT_FALSE(frame.canvasCaptured());
  EXPECT_EQ(undoCount(), 0);
}

TEST_F(PaintingToolsTest, HotSpotIsClampedTo255AndShownInPartThree) {
  // At 400 pixels wide, x = 300 lies inside the image, so the 255 comes from the hot spot's own
  // limit and not from the picture's edge.
  setPicture(Bitmap32(400, 40, kWhite));
  use(ToolId::HotSpot);
  press(300, 12);
  EXPECT_EQ(frame.state().toolState.hotSpotX, 255);
  EXPECT_EQ(frame.state().toolState.hotSpotY, 12);
  EXPECT_EQ(status(3), "255,12");
  press(7, 7, MouseButton::Right);  // the right button does nothing
  EXPECT_EQ(frame.state().toolState.hotSpotX, 255);
}

TEST_F(PaintingToolsTest, PointerMapsByZoomShiftOnPressAndFloorDuringADrag) {
  use(ToolId::Line);
  zoom(CommandId::Zoom400);
  press(7, 9);  // image pixel 1,2
  EXPECT_EQ(status(1), "1,2");
  release(7, 9);
  EXPECT_EQ(committed().at(1, 2), kRed);
  EXPECT_EQ(CountPainted(committed()), 1);

  zoom(CommandId::Zoom200);
  press(10, 10);  // image 5,5
  // The size counts both end pixels and carries the direction's sign. From 5 to floor(-1 / 2) = -1
  // is 7 pixels, while rounding towards zero would give 6.
  canvasMouse(MouseAction::Move, -1, 10);
  EXPECT_EQ(status(2), "-7 x 1");  // to image x -1, not 0
  canvasMouse(MouseAction::Move, -3, 10);
  EXPECT_EQ(status(2), "-8 x 1");  // -2
  // The other button cancels the line, so the next move is a plain hover: 41 >> 1 = 20 and 13 >> 1
  // = 6.
  press(-3, 10, MouseButton::Right);
  // Without a drag a move reports the pointer, shifted.
  canvasMouse(MouseAction::Move, 41, 13);
  EXPECT_EQ(status(1), "20,6");
}

TEST_F(PaintingToolsTest, RepeatedMoveChangesNothingNotEvenTheStatusBar) {
  use(ToolId::Line);
  moveTo(10, 10);
  // The marker overwrites the real text, so any rewrite by the repeated move would show.
  frame.sendStatusText(1, "marker");
  moveTo(10, 10);
  EXPECT_EQ(status(1), "marker");
  press(10, 10);
  frame.sendStatusText(2, "marker");
  moveTo(10, 10);  // the press's own position
  EXPECT_EQ(status(2), "marker");
  moveTo(11, 10);
  EXPECT_EQ(status(2), "2 x 1");
}

// Waits until the spray's worker has posted at least one batch, and draws it.
void PumpSprayBatch(PaintingFixture& f) {
  const int before = f.platform.wakes;
  // At most 400 sleeps of 5 ms, about two seconds. Without a wake the loop still ends, and the
  // caller's dot counts fail instead of the test hanging.
  for (int i = 0; i < 400 && f.platform.wakes == before; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  f.frame.pumpMessages();
}

TEST_F(PaintingToolsTest, SprayPaintsAroundTheMovingPointerAndKeepsItAsOneStep) {
  setPicture(Bitmap32(120, 60, kWhite));
  use(ToolId::Spray);
  EXPECT_EQ(platform.canvasCursor, CanvasCursor::SprayCan);
  press(20, 30);
  PumpSprayBatch(*this);
  EXPECT_EQ(CountPainted(committed()), 0);  // the dots are on the surface only
  const int first = CountPainted(surface());
  EXPECT_GT(first, 0);
  // The two centres are 70 pixels apart and the discs have radius 16, so they end at x = 36 and
  // begin at x = 74, and no dot counts for both.
  moveTo(90, 30);
  PumpSprayBatch(*this);
  PumpSprayBatch(*this);
  release(90, 30);
  EXPECT_EQ(undoCount(), 1);
  EXPECT_EQ(committed(), surface());
  int nearFirst = 0, nearSecond = 0;
  for (int32_t y = 0; y < 60; ++y)
    for (int32_t x = 0; x < 120; ++x) {
      if (committed().at(x, y) == kWhite) continue;
      ASSERT_EQ(committed().at(x, y), kRed);
      const bool near20 = (x - 20) * (x - 20) + (y - 30) * (y - 30) <= 16 * 16;
      const bool near90 = (x - 90) * (x - 90) + (y - 30) * (y - 30) <= 16 * 16;
      ASSERT_TRUE(near20 || near90) << x << "," << y;
      nearFirst += near20;
      nearSecond += near90;
    }
  EXPECT_GE(nearFirst, first);  // the dots already drawn stay
  EXPECT_GT(nearSecond, 0);     // and the cloud followed the pointer
  testing::ExpectShowsAFullRender(frame.document());
  frame.dispatchCommand(CommandId::Undo);
  EXPECT_EQ(CountPainted(committed()), 0);
}

TEST_F(PaintingToolsTest, SprayPressAndReleaseMakesAStepAndACancelLeavesNothing) {
  use(ToolId::Spray);
  press(20, 20);
  // No batch is awaited here: the step must be made even if no dot was drawn yet.
  release(20, 20);
  EXPECT_EQ(undoCount(), 1);
  press(20, 20, MouseButton::Right);
  PumpSprayBatch(*this);
  press(20, 20);  // the other button cancels
  // Handles whatever the worker posted before the cancel; a late batch must not draw on the
  // restored surface.
  frame.pumpMessages();
  EXPECT_EQ(undoCount(), 1);
  EXPECT_EQ(surface(), committed());
  EXPECT_FALSE(frame.canvasCaptured());
}

}  // namespace
}  // namespace pict
