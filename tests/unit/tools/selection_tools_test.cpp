/*
 * Mouse drags make, move and finish floating selections, and the tests compare the surface, the
 * committed pixels, the undo count and the status text with the untouched `original`. A selection
 * floats above the picture until a right click on it, a press elsewhere or dropFloatingSelection
 * puts it into the committed pixels. The colour and bounds rules are checked on their own with
 * tables of values as well as through gestures. Tests for a tool other than the starting one
 * install it with setTool, and some also set the tool id in the state.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/selection_frame.h"
#include "tools/red_eye_tool.h"
#include "tools/select_free_form_tool.h"
#include "tools/text_frame_tool.h"

namespace pict {
namespace {

using testing::SelectionFrameTest;

constexpr PixelWord kWhite = 0x00FFFFFF;

TEST_F(SelectionFrameTest, TheRubberBandIsClampedToTheImageAndSmallDragsMakeNoSelection) {
  struct Case {
    int32_t x0, y0, x1, y1;
    bool made;
    PixelRect rect;
  };
  // Both end pixels count, while the rectangle's right and bottom are exclusive: 5 to 7 is 3
  // pixels and ends at 8. A 1 x 3 drag makes a selection and a 2 x 2 one does not, although it has
  // more pixels, so the length of a side decides and not the area.
  const Case cases[] = {
      {5, 5, 5, 5, false, {}},                     // a click
      {5, 5, 6, 6, false, {}},                     // 2 x 2
      {5, 5, 5, 7, true, {5, 5, 6, 8}},            // 1 x 3
      {90, 10, 150, 20, true, {90, 10, 100, 21}},  // past the right edge of 100
      {30, 30, 20, 25, true, {20, 25, 31, 31}},    // up and to the left
  };
  for (const Case& c : cases) {
    // The framework calls SetUp once per test, so it is called again here to start each case
    // afresh instead of on top of the last selection.
    SetUp();
    DragMouse(c.x0, c.y0, c.x1, c.y1);
    ASSERT_EQ(doc().hasSelection(), c.made) << c.x1;
    EXPECT_EQ(doc().surface(), original) << "the band is erased";
    if (!c.made) {
      EXPECT_EQ(frame.statusBar().text(2), "");
      continue;
    }
    EXPECT_EQ(doc().selection().rect(), c.rect);
    EXPECT_EQ(frame.statusBar().text(2),
              std::to_string(c.rect.width()) + " x " + std::to_string(c.rect.height()));
  }
}

TEST_F(SelectionFrameTest, TheRubberBandIsDashedFourWhiteFourBlackFromEachEdgesStart) {
  Mouse(MouseAction::Press, 10, 10);
  Mouse(MouseAction::Move, 30, 25);
  const Bitmap32& s = doc().surface();
  // The left and right edges are written last, so they own the corners.
  for (int32_t k = 1; k < 20; ++k) {
    // k = 0 to 3 is white, 4 to 7 black, and 8 begins the pattern again.
    const PixelWord dash = k % 8 < 4 ? kWhite : 0;
    ASSERT_EQ(s.at(10 + k, 10), dash) << k;
    ASSERT_EQ(s.at(10 + k, 25), dash) << k;
  }
  // Includes the corners, unlike the loop above. At (10, 25) k is 15 and 15 % 8 = 7 gives black,
  // where the bottom edge, starting there, would have written white.
  for (int32_t k = 0; k <= 15; ++k) {
    const PixelWord dash = k % 8 < 4 ? kWhite : 0;
    ASSERT_EQ(s.at(10, 10 + k), dash) << k;
    ASSERT_EQ(s.at(30, 10 + k), dash) << k;
  }
  EXPECT_EQ(s.at(20, 20), original.at(20, 20));
  Mouse(MouseAction::Press, 30, 25, MouseButton::Right);  // abandons the band
  EXPECT_EQ(doc().surface(), original);
  EXPECT_FALSE(doc().hasSelection());
}

TEST_F(SelectionFrameTest, DraggingTheSelectionWithTheMouseMovesACopy) {
  DragMouse(10, 10, 19, 19);
  // A copy, because the selection no longer exists when its pixels are compared after the paste.
  const Bitmap32 lifted = doc().selection().pixels;
  DragMouse(12, 12, 42, 32);  // grabbed inside, moved by (30, 20)
  EXPECT_EQ(std::make_pair(doc().selection().x, doc().selection().y), std::make_pair(40, 30));
  EXPECT_EQ(frame.statusBar().text(1), "40,30");
  // A right click on the selection finishes it: pasted back, the origin keeps its pixels.
  const int before = undoCount();
  Mouse(MouseAction::Press, 45, 35, MouseButton::Right);
  EXPECT_FALSE(doc().hasSelection());
  EXPECT_EQ(undoCount() - before, 1);
  EXPECT_EQ(doc().committed().at(40, 30), lifted.at(0, 0));
  EXPECT_EQ(doc().committed().at(10, 10), original.at(10, 10));
}

TEST_F(SelectionFrameTest, APressElsewhereFinishesTheSelectionBeforeTheToolActs) {
  frame.setTool(std::make_unique<FreeFormSelectTool>());
  frame.state().toolState.tool = ToolId::SelectFreeForm;
  DragMouse(10, 10, 20, 20);
  ASSERT_TRUE(doc().hasSelection());
  DragMouse(12, 12, 62, 52);  // drags it by (50, 40)
  const Bitmap32 lifted = doc().selection().pixels;
  // (5, 70) lies outside the moved selection, whose corner went from (10, 10) to (60, 50).
  Mouse(MouseAction::Press, 5, 70);  // a new outline drops the old selection into the image
  EXPECT_FALSE(doc().hasSelection());
  EXPECT_EQ(doc().committed().at(60, 50), lifted.at(0, 0));
}

TEST_F(SelectionFrameTest, TheFreeFormTraceIsTheRedBlueSwappedInverse) {
  struct Case {
    PixelWord under, trace;
  };
  // For 0x102030 the inverse is 0xEFDFCF, and swapping red and blue gives 0xCFDFEF.
  for (const Case c :
       {Case{0xFF0000, 0xFFFF00}, Case{0x808080, 0x7F7F7F}, Case{0x102030, 0xCFDFEF}}) {
    EXPECT_EQ(FreeFormTraceColour(c.under), c.trace) << std::hex << c.under;
    // A set top byte in the pixel must not change the trace.
    EXPECT_EQ(FreeFormTraceColour(c.under | 0xFF000000u), c.trace);
  }
  frame.setTool(std::make_unique<FreeFormSelectTool>());
  Mouse(MouseAction::Press, 10, 10);
  Mouse(MouseAction::Move, 20, 10);
  // No event was sent at (15, 10), so this shows that the trace joins the pointer positions with a
  // line.
  EXPECT_EQ(doc().surface().at(15, 10), FreeFormTraceColour(original.at(15, 10)));
  Mouse(MouseAction::Press, 20, 10, MouseButton::Right);  // cancels the outline
  EXPECT_EQ(doc().surface(), original);
  EXPECT_FALSE(doc().hasSelection());
}

TEST_F(SelectionFrameTest, AFreeFormOutlineLeavingTheImageIsBoundedByItsPointsInside) {
  // Each coordinate is judged by itself: -5 and 90 are skipped, but their partners 20 and 40 still
  // count. That leaves x from 3 to 40 and y from 10 to 30, with exclusive ends 41 and 31.
  EXPECT_EQ(FreeFormBounds({{10, 10}, {-5, 20}, {3, 30}, {40, 90}}, 100, 80),
            (PixelRect{3, 10, 41, 31}));
  frame.setTool(std::make_unique<FreeFormSelectTool>());
  Mouse(MouseAction::Press, 10, 10);
  Mouse(MouseAction::Move, 2, 20);
  Mouse(MouseAction::Move, -20, 30);  // captured: outside the image
  Mouse(MouseAction::Move, 30, 40);
  Mouse(MouseAction::Release, 30, 40);
  ASSERT_TRUE(doc().hasSelection());
  EXPECT_EQ(doc().selection().rect(), (PixelRect{2, 10, 31, 41}));
  // The outline is closed by repeating the point of the press at its end.
  EXPECT_EQ(doc().selection().freeFormOutline.back(), (PixelPoint{10, 10}));
  EXPECT_EQ(doc().surface(), original) << "the trace is gone";
}

TEST(RedEye, CorrectsRedDominantPixelsByTheFixedPointRules) {
  struct Case {
    PixelWord in, out;
  };
  // Only the red channel is lowered, and only where it exceeds the others: 200 over 100 becomes
  // 116, and 250 over 60 becomes 70. Grey, white and pure green come back unchanged.
  const Case cases[] = {
      {0xFF0000, 0x000000}, {0xC86464, 0x746464}, {0xFA3C3C, 0x463C3C},
      {0x646464, 0x646464}, {0xFFFFFF, 0xFFFFFF}, {0x00FF00, 0x00FF00},
  };
  for (const Case c : cases) EXPECT_EQ(CorrectRedEye(c.in), c.out) << std::hex << c.in;
}

TEST_F(SelectionFrameTest, TheRedEyeRectangleIsCorrectedAsOneStep) {
  Bitmap32 picture(40, 40, 0xFF0000);
  doc().replaceImage(std::move(picture));
  frame.setTool(std::make_unique<RedEyeTool>());
  const int before = undoCount();
  // Both corners belong to the rectangle, so 5 x 3 pixels turn from red to black, in line with the
  // first entry of the table above.
  DragMouse(5, 5, 9, 7);
  EXPECT_EQ(undoCount() - before, 1);
  EXPECT_FALSE(doc().hasSelection());
  for (int32_t y = 0; y < 40; ++y)
    for (int32_t x = 0; x < 40; ++x) {
      const bool inside = x >= 5 && x <= 9 && y >= 5 && y <= 7;
      ASSERT_EQ(doc().committed().at(x, y), inside ? 0u : 0xFF0000u) << x << "," << y;
    }
  EXPECT_EQ(doc().surface(), doc().committed());
}

TEST_F(SelectionFrameTest, ATextBoxDrawsItsTextInTheForegroundColourWhenItFinishes) {
  frame.setTool(MakeTextFrameTool());
  frame.state().toolState.tool = ToolId::Text;
  // A ColorRef keeps red in its low byte, so this is the pixel 0x00FF0000 expected for the ink
  // below.
  frame.state().paletteColors[kPaletteForeground] = 0x000000FF;  // red, as ColorRef
  DragMouse(10, 10, 49, 29);
  ASSERT_TRUE(doc().hasSelection());
  EXPECT_TRUE(doc().selection().textBox);
  EXPECT_EQ(doc().selection().pixels.at(3, 3), kWhite);
  // A double click opens the font chooser; a press on the box does not drag it.
  const TextFont chosen{"Serif", 14, true, false};
  // Queued before the double click, since the scripted platform takes the chooser's answer from
  // this list.
  platform.fontAnswers.push_back(chosen);
  Mouse(MouseAction::Press, 20, 20);
  Mouse(MouseAction::DoubleClick, 20, 20);
  Mouse(MouseAction::Move, 30, 30);
  EXPECT_EQ(frame.state().textFont, chosen);
  // The pointer moved by 10 with the button down, but the box stays at its place.
  EXPECT_EQ(doc().selection().x, 10);
  // Zoom is refused while the text tool is current.
  frame.dispatchCommand(CommandId::Zoom200);
  EXPECT_EQ(platform.beeps, 1);
  EXPECT_EQ(doc().zoomShift(), 0u);

  frame.setSelectionText(std::string(300, 'x'));
  EXPECT_EQ(doc().selection().text.size(), 255u);
  std::string accented;
  for (int i = 0; i < 300; ++i) accented += "\xC3\xA9";  // U+00E9, two bytes each
  frame.setSelectionText(accented);
  // The limit is 255 characters and not bytes: 255 letters of two bytes each make 510, and none is
  // cut in half.
  EXPECT_EQ(doc().selection().text.size(), 510u);
  frame.setSelectionText("abc");
  const int before = undoCount();
  frame.dropFloatingSelection();
  EXPECT_EQ(undoCount() - before, 1);
  // A single entry shows that the two longer texts set earlier were never drawn; drawing waits
  // until the box finishes.
  ASSERT_EQ(platform.textsDrawn.size(), 1u);
  EXPECT_EQ(platform.textsDrawn[0].text, "abc");
  EXPECT_EQ(platform.textsDrawn[0].box, (PixelRect{10, 10, 50, 30}));
  EXPECT_EQ(platform.textsDrawn[0].font, chosen);
  EXPECT_EQ(doc().committed().at(10, 10), 0x00FF0000u);  // the scripted ink
  EXPECT_EQ(doc().committed().at(20, 20), kWhite);       // the box in the background colour
  EXPECT_EQ(doc().committed().at(5, 5), original.at(5, 5));
}

}  // namespace
}  // namespace pict
