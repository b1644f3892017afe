#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/main_frame.h"
#include "support/frame_events.h"
#include "support/full_render_check.h"
#include "support/scripted_platform.h"

namespace pict {
namespace {

// Sets the pixel under the pointer when it lies on the image; the rectangle it wrote.
PixelRect Dot(Bitmap32& surface, const PointerEvent& e, PixelWord colour) {
  if (!surface.contains(e.x, e.y)) return {};
  surface.at(e.x, e.y) = colour;
  return {e.x, e.y, e.x + 1, e.y + 1};
}

// A tool that previews one dot at the pointer and commits it at the release, keeping to the
// edit discipline with the smallest regions; it records what it was given.
struct DotTool : Tool {
  std::vector<PointerEvent> presses, moves, releases;
  int cancels = 0;
  PixelRect preview;

  void press(ToolEnvironment& env, const PointerEvent& e) override {
    presses.push_back(e);
    env.setCapture(true);
    move(env, e);
  }
  void move(ToolEnvironment& env, const PointerEvent& e) override {
    if (!env.captured()) return;
    moves.push_back(e);
    env.restoreSurface(preview);
    const PixelRect dot = Dot(env.surface(), e, env.buttonColor(presses.back().button));
    env.refreshZoomedView(preview.united(dot));
    preview = dot;
  }
  void release(ToolEnvironment& env, const PointerEvent& e) override {
    releases.push_back(e);
    if (!env.captured()) return;
    env.restoreSurface(preview);
    env.commitEdit();
    const PixelRect dot = Dot(env.surface(), e, env.buttonColor(presses.back().button));
    env.refreshZoomedView(preview.united(dot));
    env.commitSurface(dot);
    preview = {};
    env.setCapture(false);
  }
  void cancel(ToolEnvironment& env) override {
    ++cancels;
    env.restoreSurface(preview);
    env.refreshZoomedView(preview);
    preview = {};
    env.setCapture(false);
  }
};

class CanvasMouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartFrame(frame);
    auto owned = std::make_unique<DotTool>();
    tool = owned.get();
    frame.setTool(std::move(owned));
  }
  // A 300 x 200 white picture at 400 %, scrolled to (100, 40) in zoomed pixels.
  void ZoomedAndScrolled() {
    frame.document().replaceImage(Bitmap32(300, 200, 0x00FFFFFF));
    frame.dispatchCommand(CommandId::Zoom400);
    frame.pumpMessages();
    frame.onScroll(ScrollBarKind::Horizontal, ScrollCode::ThumbPosition, 100);
    frame.onScroll(ScrollBarKind::Vertical, ScrollCode::ThumbPosition, 40);
    frame.pumpMessages();
  }
  void Mouse(MouseAction action, int32_t x, int32_t y, MouseButton button = MouseButton::Left) {
    testing::ViewMouse(frame, action, x, y, button);
  }

  testing::ScriptedPlatform platform;
  MainFrame frame{platform, ScreenMetrics{}};
  DotTool* tool = nullptr;
};

// View position = client edge (2) + host position + 1 (the canvas inside the host) + canvas
// position; the canvas position divided by the zoom gives the image pixel.
TEST_F(CanvasMouseTest, PressMapsThroughScrollAndZoom) {
  struct Case {
    bool zoomed;
    int32_t viewX, viewY;
    int32_t canvasX, canvasY, imageX, imageY;
  };
  const Case cases[] = {
      {false, 3, 3, 0, 0, 0, 0},
      {false, 102, 102, 99, 99, 99, 99},
      {true, 3, 3, 100, 40, 25, 10},
      {true, 50, 30, 147, 67, 36, 16},
  };
  for (const Case& c : cases) {
    if (c.zoomed) ZoomedAndScrolled();
    Mouse(MouseAction::Press, c.viewX, c.viewY);
    Mouse(MouseAction::Release, c.viewX, c.viewY);
    ASSERT_FALSE(tool->presses.empty());
    const PointerEvent& p = tool->presses.back();
    EXPECT_EQ(p.canvasX, c.canvasX) << c.viewX;
    EXPECT_EQ(p.canvasY, c.canvasY) << c.viewY;
    EXPECT_EQ(p.x, c.imageX) << c.viewX;
    EXPECT_EQ(p.y, c.imageY) << c.viewY;
    EXPECT_EQ(p.button, MouseButton::Left);
  }
}

TEST_F(CanvasMouseTest, CapturedDragOutsideTheCanvasGivesNegativePixels) {
  frame.dispatchCommand(CommandId::Zoom200);
  frame.pumpMessages();
  Mouse(MouseAction::Press, 10, 10);
  // Canvas x -1 and -3 at 200 %: image x -1 and -2, never 0.
  Mouse(MouseAction::Move, 2, 10);
  EXPECT_EQ(tool->moves.back().x, -1);
  Mouse(MouseAction::Move, 0, 10);
  EXPECT_EQ(tool->moves.back().x, -2);
  Mouse(MouseAction::Move, 10, -500);
  EXPECT_EQ(tool->moves.back().y, (-500 - 3) >> 1);
  Mouse(MouseAction::Release, 10, -500);
  EXPECT_EQ(tool->releases.size(), 1u);
}

// Zoomed out, the pointer maps to the top-left pixel of the block it covers, and a captured
// pointer left of or above the image to the block that would lie there.
TEST_F(CanvasMouseTest, ZoomedOutPointerMapsToTheTopLeftPixelOfItsBlock) {
  frame.document().replaceImage(Bitmap32(300, 200, 0x00FFFFFF));
  frame.dispatchCommand(CommandId::Zoom25);
  frame.pumpMessages();
  struct Step {
    MouseAction action;
    int32_t viewX, viewY;
    int32_t imageX, imageY;
  };
  const Step steps[] = {
      {MouseAction::Press, 10, 12, 28, 36},     {MouseAction::Move, 3, 3, 0, 0},
      {MouseAction::Move, 2, 1, -4, -8},        {MouseAction::Move, 0, -400, -12, -1612},
      {MouseAction::Move, 77, 52, 296, 196},    {MouseAction::Move, 500, 300, 1988, 1188},
      {MouseAction::Release, 77, 52, 296, 196},
  };
  for (const Step& s : steps) {
    Mouse(s.action, s.viewX, s.viewY);
    const PointerEvent& p = s.action == MouseAction::Press  ? tool->presses.back()
                            : s.action == MouseAction::Move ? tool->moves.back()
                                                            : tool->releases.back();
    EXPECT_EQ(p.x, s.imageX) << s.viewX;
    EXPECT_EQ(p.y, s.imageY) << s.viewY;
  }
  // The dot lands on the top-left pixel of the last block (300 x 200 shows as 75 x 50), and
  // the view shows its block's average as a full render would.
  EXPECT_NE(frame.document().committed().at(296, 196), 0x00FFFFFFu);
  EXPECT_EQ(frame.document().committed().at(297, 196), 0x00FFFFFFu);
  testing::ExpectShowsAFullRender(frame.document());
}

TEST_F(CanvasMouseTest, OutsideTheCanvasWithoutCaptureOnlyClearsThePointerPosition) {
  frame.sendStatusText(1, "5,5");
  Mouse(MouseAction::Move, 300, 300);  // beyond the 100 x 100 image, over the host
  EXPECT_EQ(frame.statusBar().text(1), "");
  Mouse(MouseAction::Press, 300, 300);
  EXPECT_TRUE(tool->presses.empty());
  EXPECT_TRUE(tool->moves.empty());
}

// Scrolled, the canvas lies under the view's client edge too; a press there is not on it.
TEST_F(CanvasMouseTest, APressOnTheViewsEdgeMissesAScrolledCanvas) {
  ZoomedAndScrolled();
  for (const auto& [x, y] : {std::pair{1, 50}, std::pair{50, 0}}) {
    Mouse(MouseAction::Press, x, y);
    Mouse(MouseAction::Release, x, y);
  }
  EXPECT_TRUE(tool->presses.empty());
}

TEST_F(CanvasMouseTest, DotIsPreviewedCommittedOnceAndShownAsAFullRefreshWouldShowIt) {
  ZoomedAndScrolled();
  const uint64_t before = frame.document().history().currentStateId();
  Mouse(MouseAction::Press, 50, 30, MouseButton::Right);
  Mouse(MouseAction::Move, 60, 34);
  ImageDocument& doc = frame.document();
  EXPECT_EQ(doc.surface().at(39, 17), 0x00FFFFFFu);  // the background colour is white
  EXPECT_EQ(doc.history().currentStateId(), before);
  frame.state().paletteColors[kPaletteBackground] = 0x000000FF;  // red, as ColorRef
  Mouse(MouseAction::Move, 70, 38);
  EXPECT_EQ(doc.surface().at(41, 18), 0x00FF0000u);
  EXPECT_EQ(doc.surface().at(39, 17), 0x00FFFFFFu);
  EXPECT_EQ(doc.committed().at(41, 18), 0x00FFFFFFu);  // a preview never reaches it
  Mouse(MouseAction::Release, 70, 38, MouseButton::Right);

  EXPECT_NE(doc.history().currentStateId(), before);
  EXPECT_EQ(doc.history().undoCount(), 1);
  EXPECT_EQ(doc.committed().at(41, 18), 0x00FF0000u);
  EXPECT_EQ(doc.committed(), doc.surface());
  testing::ExpectShowsAFullRender(doc);
  frame.dispatchCommand(CommandId::Undo);
  EXPECT_EQ(doc.committed().at(41, 18), 0x00FFFFFFu);
}

TEST_F(CanvasMouseTest, EscapeAndAnotherToolCancelTheEditInProgress) {
  Mouse(MouseAction::Press, 10, 10);
  frame.cancelCanvasEdit();
  EXPECT_EQ(tool->cancels, 1);
  EXPECT_FALSE(frame.canvasCaptured());
  EXPECT_EQ(frame.document().surface().at(7, 7), 0x00FFFFFFu);
  Mouse(MouseAction::Press, 10, 10);
  EXPECT_TRUE(frame.canvasCaptured());
  frame.setTool(std::make_unique<DotTool>());
  EXPECT_FALSE(frame.canvasCaptured());
  EXPECT_EQ(frame.document().surface().at(7, 7), 0x00FFFFFFu);
  EXPECT_EQ(frame.document().history().undoCount(), 0);
}

}  // namespace
}  // namespace pict
