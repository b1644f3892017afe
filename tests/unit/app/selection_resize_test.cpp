// The floating selection's handles, cursors and keys through the main frame, as the view drives
// it: each event at a canvas position, which at 100 % is an image pixel.

#include <gtest/gtest.h>

#include "app/clipboard_exchange.h"
#include "core/standalone_operand.h"
#include "imageops/resize/resize_operand.h"
#include "support/selection_frame.h"
#include "tools/selection_tools.h"

namespace pict {
namespace {

using testing::SelectionFrameTest;

class SelectionResizeTest : public SelectionFrameTest {
 protected:
  // The rectangle tool lifts 20 x 10 pixels at (10, 10).
  void Lift() {
    DragMouse(10, 10, 29, 19);
    ASSERT_EQ(doc().selection().rect(), (PixelRect{10, 10, 30, 20}));
    lifted = doc().selection().pixels;
  }
  // A mouse event at a canvas position with the buttons and keys the window reports.
  void Event(MouseAction action, int32_t x, int32_t y, uint8_t modifiers, uint8_t held) {
    ViewMouseEvent e;
    e.action = action;
    e.x = x + kViewBorder + frame.view().host.x + 1;
    e.y = y + kViewBorder + frame.view().host.y + 1;
    e.button = action == MouseAction::Move ? MouseButton::None : MouseButton::Left;
    e.buttonsHeld = held;
    e.modifiers = modifiers;
    frame.onCanvasMouse(e);
    frame.pumpMessages();
  }
  Bitmap32 Resampled(int32_t width, int32_t height) const {
    StandaloneOperand operand(lifted, true);
    EXPECT_TRUE(ResizeOperandTo(operand.operand, width, height).ok());
    return operand.pixels;
  }
  // The original picture with `pixels` pasted at (x, y).
  Bitmap32 PastedInto(const Bitmap32& pixels, int32_t x, int32_t y) const {
    Bitmap32 out = original;
    for (int32_t j = 0; j < pixels.height; ++j)
      for (int32_t i = 0; i < pixels.width; ++i) out.at(x + i, y + j) = pixels.at(i, j);
    return out;
  }

  Bitmap32 lifted;
};

TEST_F(SelectionResizeTest, AHandleDragResamplesOnceAndFinishesAsOneStep) {
  Lift();
  // The bottom-right handle lies just outside the border's corner, at (31..36, 21..26).
  Event(MouseAction::Press, 33, 23, 0, kLeftHeld);
  Event(MouseAction::Move, 43, 28, 0, kLeftHeld);
  EXPECT_EQ(frame.statusBar().text(2), "30 x 15");
  // Shift keeps the proportions: the wider stretch wins.
  Event(MouseAction::Move, 53, 23, kShiftDown, kLeftHeld);
  EXPECT_EQ(frame.statusBar().text(2), "40 x 20");
  Event(MouseAction::Release, 53, 23, kShiftDown, 0);
  EXPECT_FALSE(doc().selection().dragging);
  EXPECT_EQ(doc().selection().rect(), (PixelRect{10, 10, 50, 30}));
  EXPECT_EQ(doc().selection().pixels, Resampled(40, 20));
  EXPECT_EQ(doc().committed(), original);  // nothing lands until it finishes

  const int before = undoCount();
  frame.dropFloatingSelection();
  EXPECT_EQ(undoCount() - before, 1);
  EXPECT_EQ(doc().committed(), PastedInto(Resampled(40, 20), 10, 10));
  frame.dispatchCommand(CommandId::Undo);
  EXPECT_EQ(doc().committed(), original);
}

TEST_F(SelectionResizeTest, CommandsWaitGreyedWhileAHandleDragRunsAndTheReleaseResizes) {
  Lift();
  platform.clipboard[std::string(kBmpMimeType)] = {0x42};  // Paste is offered
  Event(MouseAction::Press, 33, 23, 0, kLeftHeld);
  Event(MouseAction::Move, 43, 28, 0, kLeftHeld);
  // Each of them, fired by its keys, would change the selection or the image under the drag.
  const CommandId waiting[] = {CommandId::FlipHorizontal, CommandId::Rotate90, CommandId::Undo,
                               CommandId::clearSelection, CommandId::Paste,    CommandId::SelectAll,
                               CommandId::Negative};
  for (const CommandId id : waiting) {
    EXPECT_FALSE(frame.commandAvailable(id)) << static_cast<int>(id);
    frame.requestCommand(id);
    frame.dispatchCommand(id);
  }
  EXPECT_TRUE(frame.commandAvailable(CommandId::Zoom200));
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(doc().selection().rect(), (PixelRect{10, 10, 40, 25}));
  Event(MouseAction::Release, 43, 28, 0, 0);
  EXPECT_EQ(doc().selection().rect(), (PixelRect{10, 10, 40, 25}));
  EXPECT_EQ(doc().selection().pixels, Resampled(30, 15));
  EXPECT_EQ(doc().committed(), original);
  EXPECT_EQ(undoCount(), 0);
  for (const CommandId id : waiting)
    EXPECT_TRUE(frame.commandAvailable(id)) << static_cast<int>(id);
}

TEST_F(SelectionResizeTest, AfterSelectAllTheTopLeftHandleIsInsideTheViewAndResizes) {
  frame.dispatchCommand(CommandId::SelectAll);
  ASSERT_EQ(doc().selection().rect(), (PixelRect{0, 0, 100, 80}));
  // The handle moved inside the client area, over the picture's corner.
  Event(MouseAction::Press, 1, 1, 0, kLeftHeld);
  Event(MouseAction::Move, 11, 6, 0, kLeftHeld);
  Event(MouseAction::Release, 11, 6, 0, 0);
  EXPECT_EQ(doc().selection().rect(), (PixelRect{10, 5, 100, 80}));
}

TEST_F(SelectionResizeTest, ThePointerShowsWhatAPressWouldDo) {
  Lift();
  struct Case {
    int32_t x, y;
    CanvasCursor cursor;
  };
  const Case cases[] = {
      {15, 15, CanvasCursor::Move},
      {34, 24, CanvasCursor::SizeFallingDiagonal},
      {20, 5, CanvasCursor::SizeVertical},
      {5, 24, CanvasCursor::SizeRisingDiagonal},
      {33, 14, CanvasCursor::SizeHorizontal},
      {60, 60, CanvasCursor::Crosshair},  // the tool's own again
  };
  for (const Case& c : cases) {
    Mouse(MouseAction::Move, c.x, c.y);
    EXPECT_EQ(platform.canvasCursor, c.cursor) << c.x << "," << c.y;
  }
  // A drag keeps the cursor it began with.
  Mouse(MouseAction::Move, 15, 15);
  Event(MouseAction::Press, 15, 15, 0, kLeftHeld);
  Event(MouseAction::Move, 70, 70, 0, kLeftHeld);
  EXPECT_EQ(platform.canvasCursor, CanvasCursor::Move);
}

TEST_F(SelectionResizeTest, ARightPressWithTheFreeFormToolLeavesTheSelectionFloating) {
  Lift();
  frame.state().toolState.tool = ToolId::SelectFreeForm;
  frame.setTool(MakeSelectionTool(ToolId::SelectFreeForm));
  Mouse(MouseAction::Press, 60, 60, MouseButton::Right);
  Mouse(MouseAction::Release, 60, 60, MouseButton::Right);
  ASSERT_TRUE(doc().hasSelection());
  EXPECT_EQ(doc().selection().rect(), (PixelRect{10, 10, 30, 20}));
  // A left press away from it still finishes it before the tool traces.
  Mouse(MouseAction::Press, 60, 60);
  EXPECT_FALSE(doc().hasSelection());
}

TEST_F(SelectionResizeTest, ArrowsNudgeAndEscapeFinishesOrCancelsTheDrag) {
  EXPECT_FALSE(frame.nudgeSelection(1, 0));  // no selection: the arrows scroll
  Lift();
  EXPECT_TRUE(frame.nudgeSelection(1, 0));
  EXPECT_TRUE(frame.nudgeSelection(0, 10));
  EXPECT_EQ(doc().selection().rect(), (PixelRect{11, 20, 31, 30}));
  EXPECT_EQ(frame.statusBar().text(1), "11,20");
  // During a drag Escape puts the selection back where the drag began, and the keys wait.
  Event(MouseAction::Press, 15, 25, 0, kLeftHeld);
  Event(MouseAction::Move, 40, 45, 0, kLeftHeld);
  EXPECT_FALSE(frame.nudgeSelection(1, 0));
  frame.cancelCanvasEdit();
  EXPECT_EQ(doc().selection().rect(), (PixelRect{11, 20, 31, 30}));
  Event(MouseAction::Release, 40, 45, 0, 0);
  ASSERT_TRUE(doc().hasSelection());
  // With no drag it finishes the selection, pasted back as one step.
  const int before = undoCount();
  frame.cancelCanvasEdit();
  EXPECT_FALSE(doc().hasSelection());
  EXPECT_EQ(undoCount() - before, 1);
  EXPECT_EQ(doc().committed(), PastedInto(lifted, 11, 20));
}

TEST_F(SelectionResizeTest, ADragPastTheViewScrollsItAndTheSelectionFollows) {
  doc().replaceImage(testing::NoisePicture(400, 300, 9));
  frame.dispatchCommand(CommandId::Zoom400);
  frame.pumpMessages();
  DragMouse(40, 40, 119, 79);  // 20 x 10 pixels at (10, 10)
  ASSERT_EQ(doc().selection().rect(), (PixelRect{10, 10, 30, 20}));
  Event(MouseAction::Press, 60, 50, 0, kLeftHeld);
  ViewMouseEvent out;
  out.x = frame.view().geometry().clientArea().width + 40;  // past the right edge
  out.y = 60;
  out.buttonsHeld = kLeftHeld;
  const int32_t left = frame.view().horizontal.position;
  ASSERT_TRUE(frame.autoscrollStep(out));
  EXPECT_GT(frame.view().horizontal.position, left);
  EXPECT_EQ(frame.view().vertical.position, 0);
  // The selection stays under the pointer, which now points farther right on the canvas.
  const CanvasPoint canvas = frame.view().geometry().toCanvas({out.x, out.y});
  EXPECT_EQ(doc().selection().x, (canvas.x - 20) / 4);
  Event(MouseAction::Release, 60, 50, 0, 0);
  EXPECT_FALSE(frame.autoscrollStep(out));  // no drag, no scroll
}

}  // namespace
}  // namespace pict
