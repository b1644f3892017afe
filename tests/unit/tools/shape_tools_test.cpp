// The line, curve, ellipse and rectangle driven by the mouse: what they commit, what their
// previews leave, and the status bar.

#include <gtest/gtest.h>

#include "painting_fixture.h"
#include "raster/bezier.h"
#include "raster/shapes.h"
#include "raster/thick_line.h"

namespace pict {
namespace {

// GoogleTest builds a new fixture object for every TEST_F, so the tool, line width, modifiers and
// picture set by one test never reach another. Within a test they do carry over from one loop pass
// to the next, which is why several loops reset the picture first.
class ShapeToolsTest : public ::testing::Test, public PaintingFixture {};

TEST_F(ShapeToolsTest, LineClickLeavesOnePenSquare) {
  struct Case {
    uint32_t width;
    int32_t first, last;  // the square's columns and rows
  };
  // The square starts at 10 - (width - 1) / 2, rounded down, and spans width pixels. Width 4 gives
  // 9 to 12: an even width has its extra pixel to the right of and below the click.
  const Case cases[] = {{1, 10, 10}, {2, 10, 11}, {3, 9, 11}, {4, 9, 12}, {5, 8, 12}};
  use(ToolId::Line);
  for (const Case& c : cases) {
    // Each pass needs a blank picture with no undo steps, since the check at its end expects
    // exactly one step.
    setPicture(Bitmap32(32, 32, kWhite));
    frame.state().toolState.lineWidth = c.width;
    press(10, 10);
    release(10, 10);
    // The window leaves two pixels around the widest square, 8 to 12, so paint just outside it is
    // caught too.
    for (int32_t y = 6; y < 15; ++y)
      for (int32_t x = 6; x < 15; ++x) {
        const bool inside = x >= c.first && x <= c.last && y >= c.first && y <= c.last;
        ASSERT_EQ(committed().at(x, y), inside ? kRed : kWhite)
            << "width " << c.width << " at " << x << "," << y;
      }
    EXPECT_EQ(committed(), surface());
    EXPECT_EQ(undoCount(), 1);
  }
}

TEST_F(ShapeToolsTest, LineDragCommitsTheThickLineAndReportsItsExtent) {
  use(ToolId::Line);
  frame.state().toolState.lineWidth = 3;
  press(5, 5);
  EXPECT_EQ(status(1), "5,5");
  moveTo(40, 20);
  // Both end pixels count: 40 - 5 + 1 columns by 20 - 5 + 1 rows.
  EXPECT_EQ(status(2), "36 x 16");
  EXPECT_EQ(CountPainted(committed()), 0);  // the preview never reaches the committed pixels
  EXPECT_EQ(surface(), committed());        // and is off the surface again after each move
  release(40, 20);
  EXPECT_EQ(status(2), "");
  Bitmap32 expected(64, 48, kWhite);
  DrawThickLine(expected, {5, 5}, {40, 20}, kRed, 3);
  EXPECT_EQ(committed(), expected);
}

TEST_F(ShapeToolsTest, EllipseBoxIncludesBothCornersAndTheExtentKeepsItsDirection) {
  use(ToolId::Ellipse);
  press(10, 10);
  moveTo(5, 20);
  // Columns 10 down to 5 make six, negative because the drag went left; rows 10 to 20 make eleven.
  EXPECT_EQ(status(2), "-6 x 11");
  release(5, 20);
  Bitmap32 expected(64, 48, kWhite);
  // The box's right and bottom are exclusive, so {5, 10, 11, 21} covers columns 5 to 10 and rows
  // 10 to 20, both corners included.
  DrawEllipse(expected, {5, 10, 11, 21}, {kRed, 1, std::nullopt});
  EXPECT_EQ(committed(), expected);
  EXPECT_EQ(committed().at(5, 15), kRed);  // it touches the box's left and right sides
  EXPECT_EQ(committed().at(10, 15), kRed);
}

TEST_F(ShapeToolsTest, RectangleAndRoundedRectangleFillStylesTakeTheButtonsColours) {
  struct Case {
    FillStyle fill;
    MouseButton button;
    PixelWord outline, inside;
  };
  // The button picks the outline colour. Same fills with that colour, Other with the colour of the
  // opposite button, and None leaves the picture showing through.
  const Case cases[] = {
      {FillStyle::None, MouseButton::Left, kRed, kWhite},
      {FillStyle::None, MouseButton::Right, kBlue, kWhite},
      {FillStyle::Same, MouseButton::Left, kRed, kRed},
      {FillStyle::Same, MouseButton::Right, kBlue, kBlue},
      {FillStyle::Other, MouseButton::Left, kRed, kBlue},
      {FillStyle::Other, MouseButton::Right, kBlue, kRed},
  };
  for (ToolId tool : {ToolId::Rectangle, ToolId::RoundedRectangle}) {
    use(tool);
    for (const Case& c : cases) {
      SCOPED_TRACE(static_cast<int>(tool) * 10 + static_cast<int>(c.fill));
      setPicture(Bitmap32(32, 32, kWhite));
      frame.state().toolState.fillStyle = c.fill;
      drag({4, 4}, {20, 12}, c.button);
      // The probes sit on the middle of the top side, on the right side, inside, and one column
      // past the release. They keep clear of the corners, where the two tools differ.
      EXPECT_EQ(committed().at(12, 4), c.outline);
      EXPECT_EQ(committed().at(20, 8), c.outline);
      EXPECT_EQ(committed().at(10, 8), c.inside);
      EXPECT_EQ(committed().at(21, 8), kWhite);
      // The rounded rectangle's corner pixel lies outside it.
      EXPECT_EQ(committed().at(4, 4), tool == ToolId::Rectangle ? c.outline : kWhite);
    }
  }
}

TEST_F(ShapeToolsTest, RectangleDragLeftOfTheImageShowsANegativeExtentAndClips) {
  use(ToolId::Rectangle);
  press(5, 5);
  // A captured pointer left of the image.
  canvasMouse(MouseAction::Move, -3, 9);
  // The extent is counted to the pointer itself, not to the image edge: 5 to -3 is nine columns.
  EXPECT_EQ(status(2), "-9 x 5");
  release(-3, 9);
  // The box spans columns -3 to 5. Its top side is cut at column 0 and its left side falls outside
  // the image, so the inside stays white.
  EXPECT_EQ(committed().at(0, 5), kRed);
  EXPECT_EQ(committed().at(5, 7), kRed);
  EXPECT_EQ(committed().at(3, 7), kWhite);
}

TEST_F(ShapeToolsTest, OtherButtonOrEscapeCancelsAShapeDragAndCommitsNothing) {
  for (ToolId tool : {ToolId::Line, ToolId::Ellipse, ToolId::Rectangle}) {
    for (bool escape : {false, true}) {
      use(tool);
      press(5, 5);
      moveTo(30, 30);
      if (escape)
        frame.cancelCanvasEdit();
      else
        press(30, 30, MouseButton::Right);
      EXPECT_FALSE(frame.canvasCaptured());
      EXPECT_EQ(status(2), "");
      EXPECT_EQ(CountPainted(surface()), 0);
      EXPECT_EQ(CountPainted(committed()), 0);
      // The release that follows belongs to no drag.
      release(30, 30, MouseButton::Right);
      // The picture is not reset between passes, so a commit leaking from any earlier pass would
      // also show up here.
      EXPECT_EQ(undoCount(), 0);
      testing::ExpectShowsAFullRender(frame.document());
    }
  }
}

TEST_F(ShapeToolsTest, UndoAfterANegativeAndALineStepsBackThroughBoth) {
  frame.dispatchCommand(CommandId::Negative);
  // This has to be a copy, because the line changes the committed pixels before the comparison
  // after the first undo.
  const Bitmap32 negative = committed();
  use(ToolId::Line);
  press(2, 2);
  moveTo(30, 20);
  EXPECT_EQ(surface(), negative);  // the preview acts on the operation's new surface
  release(30, 20);
  EXPECT_EQ(committed().at(2, 2), kRed);
  frame.dispatchCommand(CommandId::Undo);
  EXPECT_EQ(committed(), negative);
  frame.dispatchCommand(CommandId::Undo);
  EXPECT_EQ(CountPainted(committed()), 0);
}

TEST_F(ShapeToolsTest, CurveIsBuiltByThreeGesturesThatSurviveAToolChange) {
  use(ToolId::Curve);
  // The first gesture sets both ends, P0 at the press and P3 at the release. The second sets P1
  // and the third P2.
  drag({0, 0}, {40, 0});
  EXPECT_EQ(frame.toolEnvironment().drag().curveClicks, 1);
  press(20, 30, MouseButton::Right);  // each gesture draws in its own button's colour
  release(20, 30, MouseButton::Right);
  EXPECT_EQ(CountPainted(committed()), 0);
  EXPECT_EQ(undoCount(), 0);

  use(ToolId::Line);
  use(ToolId::Curve);
  // The third gesture, with the old P0, P1 and P3; its release commits in its colour.
  press(25, 35);
  // During a control point gesture the status bar shows P0, not the press at 25,35, and the extent
  // below is measured from P0 as well: 0 to 30 is 31 pixels.
  EXPECT_EQ(status(1), "0,0");
  moveTo(30, 30);
  EXPECT_EQ(status(2), "31 x 31");
  EXPECT_EQ(CountPainted(committed()), 0);
  release(30, 30);
  Bitmap32 expected(64, 48, kWhite);
  // P2 is where the third gesture was released, not where it was pressed. The whole curve is red
  // although the second gesture used the right button.
  DrawBezier(expected, {PixelPoint{0, 0}, {20, 30}, {30, 30}, {40, 0}}, kRed, 1);
  EXPECT_EQ(committed(), expected);
  EXPECT_EQ(undoCount(), 1);
  // Back at zero, the next press starts a new curve.
  EXPECT_EQ(frame.toolEnvironment().drag().curveClicks, 0);
}

TEST_F(ShapeToolsTest, CancellingACurveGestureKeepsItsClickCount) {
  use(ToolId::Curve);
  drag({0, 0}, {40, 0});
  press(20, 30);
  press(20, 30, MouseButton::Right);  // cancels the second gesture
  // The cancelled gesture still counts as the second click; only its preview goes.
  EXPECT_EQ(frame.toolEnvironment().drag().curveClicks, 2);
  EXPECT_EQ(CountPainted(surface()), 0);
  press(10, 10);  // so this press is the third gesture
  release(10, 10);
  EXPECT_EQ(undoCount(), 1);
  EXPECT_GT(CountPainted(committed()), 0);
}

TEST_F(ShapeToolsTest, ShiftKeepsLinesTo45DegreesAndBoxesSquareAndShowsThatSize) {
  struct Case {
    ToolId tool;
    PixelPoint from, pointer, drawnTo;
    std::string extent;
  };
  // A line snaps to the nearest of the horizontal, vertical and diagonal directions, while a box
  // takes the longer side for both. From 30,30 to 10,14 the offsets -20 and -16 are nearest the
  // diagonal, so the longer one gives 10,10 and an extent of -21 each way.
  const Case cases[] = {
      {ToolId::Line, {5, 5}, {40, 12}, {40, 5}, "36 x 1"},
      {ToolId::Line, {5, 5}, {12, 40}, {5, 40}, "1 x 36"},
      {ToolId::Line, {30, 30}, {10, 14}, {10, 10}, "-21 x -21"},
      {ToolId::Rectangle, {5, 5}, {40, 12}, {40, 40}, "36 x 36"},
      {ToolId::Ellipse, {40, 30}, {30, 5}, {15, 5}, "-26 x -26"},
      {ToolId::RoundedRectangle, {2, 2}, {12, 30}, {30, 30}, "29 x 29"},
  };
  modifiers = kShiftDown;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extent);
    setPicture(Bitmap32(64, 48, kWhite));
    use(c.tool);
    press(c.from.x, c.from.y);
    moveTo(c.pointer.x, c.pointer.y);
    EXPECT_EQ(status(2), c.extent);
    release(c.pointer.x, c.pointer.y);
    Bitmap32 expected(64, 48, kWhite);
    // The expected shape is built from the constrained corner, so drawing to the raw pointer would
    // fail even if the status bar were right.
    const PixelRect box = BoxFromCorners(c.from, c.drawnTo);
    const ShapeStyle pen{kRed, 1, std::nullopt};
    switch (c.tool) {
      case ToolId::Line:
        DrawThickLine(expected, c.from, c.drawnTo, kRed, 1);
        break;
      case ToolId::Rectangle:
        DrawRectangle(expected, box, pen);
        break;
      case ToolId::Ellipse:
        DrawEllipse(expected, box, pen);
        break;
      default:
        DrawRoundedRectangle(expected, box, pen);
        break;
    }
    EXPECT_EQ(committed(), expected);
  }
}

TEST_F(ShapeToolsTest, ShiftKeepsTheCurvesFirstSegmentTo45Degrees) {
  use(ToolId::Curve);
  modifiers = kShiftDown;
  drag({5, 5}, {40, 12});
  // The offsets 35 and 7 are nearest the horizontal, so P3 keeps the row of P0.
  EXPECT_EQ(frame.toolEnvironment().drag().curve[3], (PixelPoint{40, 5}));
  modifiers = 0;  // the control points follow the pointer, Shift or not
  drag({20, 30}, {20, 30});
  drag({30, 30}, {30, 30});
  Bitmap32 expected(64, 48, kWhite);
  DrawBezier(expected, {PixelPoint{5, 5}, {20, 30}, {30, 30}, {40, 5}}, kRed, 1);
  EXPECT_EQ(committed(), expected);
}

TEST_F(ShapeToolsTest, ShiftMakesTheSelectionRubberBandTheLargestSquareTheImageHolds) {
  struct Case {
    PixelPoint from, to;
    PixelRect rect;
  };
  // In the second case the longer offset, 20, asks for 21 pixels a side, but columns 50 to 63 hold
  // only 14. Both sides shrink to 14, and as the drag goes up the rows run from 27 to 40.
  const Case cases[] = {
      {{10, 10}, {40, 20}, {10, 10, 41, 41}},
      {{50, 40}, {60, 20}, {50, 27, 64, 41}},  // cut to the 13 columns right of the press
  };
  modifiers = kShiftDown;
  for (const Case& c : cases) {
    use(ToolId::SelectRect);
    drag(c.from, c.to);
    ASSERT_TRUE(frame.document().hasSelection());
    EXPECT_EQ(frame.document().selection().rect(), c.rect);
    // Unlike a shape's extent, this size stays after the release and has no sign, even for the
    // upward drag.
    EXPECT_EQ(status(2), std::to_string(c.rect.width()) + " x " + std::to_string(c.rect.width()));
    frame.document().finishSelection(true);
  }
}

}  // namespace
}  // namespace pict
