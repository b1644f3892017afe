// The history across its whole depth, as the window's commands make and walk it: strokes,
// fills, selections pasted back, text boxes and size changes, each undone and repeated to the
// exact pixels and size, with the budget at its default and forced small.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/selection_frame.h"

namespace pict::testing {
namespace {

class HistoryDepthTest : public SelectionFrameTest {
 protected:
  void use(ToolId tool) {
    frame.state().toolState.tool = tool;
    frame.onToolChanged();
  }
  void command(CommandId id) {
    frame.dispatchCommand(id);
    frame.pumpMessages();
  }
  // `area` where it lies inside the picture (80 or 100 pixels wide).
  PixelRect inside(const PixelRect& area) {
    return area.intersected({0, 0, doc().width(), doc().height()});
  }
  // The `i`th edit of a cycle of every kind; the picture is 100 x 80 or 80 x 100.
  void edit(int i) {
    const int32_t d = i % 13;
    switch (i % 8) {
      case 0:
        use(ToolId::Line);
        DragMouse(2 + d, 3, 70, 60 - d);
        break;
      case 1:
        use(ToolId::Brush);
        frame.state().toolState.brushSize = 5;
        DragMouse(60, 5 + d, 10 + d, 70);
        break;
      case 2:
        use(ToolId::Rectangle);
        frame.state().toolState.fillStyle = FillStyle::Same;
        DragMouse(5 + d, 5, 40, 30 + d);
        break;
      case 3:
        use(ToolId::Fill);
        // In the background colour, which the noise and the foreground never are.
        Mouse(MouseAction::Press, 20 + d, 20, MouseButton::Right);
        Mouse(MouseAction::Release, 20 + d, 20, MouseButton::Right);
        break;
      case 4:  // a selection moved and pasted back
        doc().liftSelection(inside({10, 10, 40, 30}), LiftSource::Image);
        doc().beginSelectionDrag(10, 10);
        doc().dragSelectionTo(25 + d, 40);
        doc().endSelectionDrag();
        frame.dropFloatingSelection();
        break;
      case 5:  // a text box: its paste-back and its text are one step
        doc().liftSelection(inside({30, 50, 70, 60}), LiftSource::TextBox);
        frame.setSelectionText("history");
        frame.dropFloatingSelection();
        break;
      case 6:
        command(CommandId::Rotate90);
        break;
      case 7:  // a crop to a selection, then Attributes' new size to grow it back
        doc().liftSelection(inside({d, 0, 60 + d, 50}), LiftSource::Image);
        command(CommandId::Crop);
        doc().resizeCanvas(100, 80, true);
        break;
    }
  }
  // Makes `count` edits and returns the picture after each, the one before them first.
  std::vector<Bitmap32> makeEdits(int count) {
    std::vector<Bitmap32> states{doc().committed()};
    int changed = 0;
    for (int i = 0; i < count; ++i) {
      const uint64_t before = doc().history().currentStateId();
      edit(i);
      EXPECT_NE(doc().history().currentStateId(), before) << "edit " << i;
      changed += doc().committed() != states.back();
      // A crop and its new size are two steps.
      if (i % 8 == 7) states.push_back(Bitmap32{});  // the cropped state, not checked
      states.push_back(doc().committed());
    }
    // A selection moved over a patch of one colour may leave it as it was, but hardly any.
    EXPECT_GE(changed, count - 3);
    return states;
  }
  // Undo as far as the history goes, then Repeat to the end, checking every state that
  // `states` holds (the last `steps` + 1 of them are reachable).
  void expectWalk(const std::vector<Bitmap32>& states) {
    const size_t steps = static_cast<size_t>(undoCount());
    const size_t last = states.size() - 1;
    for (size_t k = 1; k <= steps; ++k) {
      command(CommandId::Undo);
      const Bitmap32& expected = states[last - k];
      if (!expected.empty()) {
        ASSERT_EQ(doc().committed(), expected) << "undo " << k;
      }
      ASSERT_EQ(doc().surface(), doc().committed()) << "undo " << k;
    }
    EXPECT_FALSE(doc().history().canUndo());
    for (size_t k = steps; k-- > 0;) {
      command(CommandId::Repeat);
      const Bitmap32& expected = states[last - k];
      if (!expected.empty()) {
        ASSERT_EQ(doc().committed(), expected) << "repeat to " << k;
      }
    }
    EXPECT_FALSE(doc().history().canRepeat());
  }
};

TEST_F(HistoryDepthTest, EveryKindOfEditWalksBackAndForthOverAHundredSteps) {
  const std::vector<Bitmap32> states = makeEdits(112);  // 126 steps
  ASSERT_EQ(undoCount(), 126);
  expectWalk(states);
  EXPECT_EQ(doc().committed(), states.back());
  // All the way back is the picture as it was opened.
  while (doc().history().canUndo()) command(CommandId::Undo);
  EXPECT_EQ(doc().committed(), original);
}

TEST_F(HistoryDepthTest, ASmallBudgetDropsTheOldestStepsAndKeepsTheRestExact) {
  // Room for a few whole pictures (the turns, crops and new sizes keep one each) and the
  // small steps between.
  doc().setHistoryBudget(5 * original.byteSize());
  const std::vector<Bitmap32> states = makeEdits(60);  // 67 steps
  EXPECT_LT(undoCount(), 67);
  EXPECT_GE(undoCount(), 8);  // at least a whole cycle of edits
  EXPECT_LE(doc().history().bytes(), 5 * original.byteSize());
  expectWalk(states);
}

TEST_F(HistoryDepthTest, UndoDropsAFloatingSelectionFirst) {
  edit(0);
  const Bitmap32 drawn = doc().committed();
  doc().liftSelection({10, 10, 40, 30}, LiftSource::Image);
  doc().beginSelectionDrag(10, 10);
  doc().dragSelectionTo(30, 30);
  doc().endSelectionDrag();
  command(CommandId::Undo);  // pastes the selection back, then undoes that paste-back
  EXPECT_FALSE(doc().hasSelection());
  EXPECT_EQ(doc().committed(), drawn);
  command(CommandId::Repeat);
  EXPECT_NE(doc().committed(), drawn);
  command(CommandId::Undo);
  command(CommandId::Undo);
  EXPECT_EQ(doc().committed(), original);
}

}  // namespace
}  // namespace pict::testing
