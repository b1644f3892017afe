// The frame's keyboard and wheel entry points: zoom steps with their check marks, Ctrl+wheel
// keeping the pixel under the pointer, the navigation keys, and the test a shortcut passes
// before it runs a command.

#include <gtest/gtest.h>

#include "app/main_frame.h"
#include "support/frame_events.h"
#include "support/scripted_platform.h"

namespace pict {
namespace {

class KeyboardAndWheel : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartFrame(frame);  // a 736 x 526 view
  }
  void Open(int32_t w, int32_t h) {
    frame.document().replaceImage(Bitmap32(w, h, 0));
    frame.view().resetScrollPosition();
    frame.document().refreshDisplay();
    frame.postViewRefresh();
    frame.pumpMessages();
  }
  // The image pixel under a view position, as the canvas maps the mouse.
  std::pair<int32_t, int32_t> PixelAt(int32_t x, int32_t y) {
    const ScrollView& v = frame.view();
    const int32_t shift = frame.document().zoomShift();
    return {(x - kViewBorder - v.host.x - 1) >> shift, (y - kViewBorder - v.host.y - 1) >> shift};
  }
  std::vector<CommandId> Checked() {
    std::vector<CommandId> ids;
    frame.updateMenu(PopupId::Zoom);
    for (CommandId id :
         {CommandId::Zoom100, CommandId::Zoom200, CommandId::Zoom400, CommandId::Zoom800})
      if (frame.findMenuItem(id)->checked) ids.push_back(id);
    return ids;
  }

  testing::ScriptedPlatform platform;
  MainFrame frame{platform, ScreenMetrics{}};
};

TEST_F(KeyboardAndWheel, ZoomStepsWalkTheMenuAndItsCheckMark) {
  const std::vector<CommandId> expected = {CommandId::Zoom200, CommandId::Zoom400,
                                           CommandId::Zoom800, CommandId::Zoom800};
  for (CommandId id : expected) {
    frame.stepZoom(1);
    frame.pumpMessages();
    EXPECT_EQ(Checked(), std::vector<CommandId>{id});
  }
  frame.stepZoom(-1);
  frame.pumpMessages();
  EXPECT_EQ(frame.document().zoomShift(), 2u);
  EXPECT_EQ(Checked(), std::vector<CommandId>{CommandId::Zoom400});
  EXPECT_EQ(frame.statusBar().text(0), "\t100 x 100 x 24 BPP");
}

TEST_F(KeyboardAndWheel, ControlWheelKeepsThePixelUnderThePointer) {
  Open(1000, 700);
  frame.onScroll(ScrollBarKind::Horizontal, ScrollCode::ThumbPosition, 120);
  frame.onScroll(ScrollBarKind::Vertical, ScrollCode::ThumbPosition, 45);
  struct Step {
    int steps;
    int32_t x, y;
  };
  const Step steps[] = {{1, 300, 200}, {1, 37, 411}, {1, 700, 5}, {-2, 123, 321}, {-1, 300, 150}};
  for (const Step& s : steps) {
    const auto before = PixelAt(s.x, s.y);
    frame.stepZoomAt(s.steps, s.x, s.y);
    frame.pumpMessages();
    EXPECT_EQ(PixelAt(s.x, s.y), before) << s.steps << " at " << s.x << ", " << s.y;
  }
  EXPECT_EQ(frame.document().zoomShift(), 0u);
  EXPECT_EQ(Checked(), std::vector<CommandId>{CommandId::Zoom100});

  // Zooming out near the origin would need a scroll position below 0: the image stays there.
  frame.onScroll(ScrollBarKind::Horizontal, ScrollCode::Top, 0);
  frame.onScroll(ScrollBarKind::Vertical, ScrollCode::Top, 0);
  frame.stepZoom(1);
  frame.pumpMessages();
  frame.stepZoomAt(-1, 400, 400);
  frame.pumpMessages();
  EXPECT_EQ(frame.document().zoomShift(), 0u);
  EXPECT_EQ(frame.view().horizontal.position, 0);
  EXPECT_EQ(frame.view().vertical.position, 0);
}

// Through every level out to 12.5 %, in to 800 % and back: Ctrl+wheel keeps the image pixel
// under the pointer, and the zoom keys the one at the middle of the view. The picture is large
// enough to scroll at every level, and the pixels are on a multiple of 8, so that each is the
// top-left pixel of its block at 12.5 %.
TEST_F(KeyboardAndWheel, EveryZoomStepKeepsItsPixelInPlace) {
  frame.onFrameResized(400, 400, 20);  // a 336 x 326 client area
  Open(3000, 3000);
  const ScrollView& v = frame.view();
  auto pixelAt = [&](int32_t x, int32_t y) {
    const CanvasGeometry g = v.geometry();
    const PixelPoint p = g.toImage(g.toCanvas({x, y}), PointerMapping::Drag);
    return std::pair{p.x, p.y};
  };
  struct Anchor {
    const char* by;
    int32_t x, y;            // in the view
    int32_t pixelX, pixelY;  // the image pixel kept there
  };
  const Anchor anchors[] = {
      {"wheel", 100, 250, 960, 2160},
      {"keys", kViewBorder + v.clientWidth() / 2, kViewBorder + v.clientHeight() / 2, 1496, 1496},
  };
  const int steps[] = {-1, -1, -1, 1, 1, 1, 1, 1, 1, -1, -1, -1};
  for (const Anchor& a : anchors) {
    frame.onScroll(ScrollBarKind::Horizontal, ScrollCode::ThumbPosition,
                   a.pixelX + 1 - (a.x - kViewBorder));
    frame.onScroll(ScrollBarKind::Vertical, ScrollCode::ThumbPosition,
                   a.pixelY + 1 - (a.y - kViewBorder));
    ASSERT_EQ(pixelAt(a.x, a.y), std::pair(a.pixelX, a.pixelY));
    int32_t level = 0;
    for (int step : steps) {
      if (a.by == std::string_view("wheel"))
        frame.stepZoomAt(step, a.x, a.y);
      else
        frame.stepZoom(step);
      frame.pumpMessages();
      level += step;
      ASSERT_EQ(frame.document().zoomShift(), level);
      EXPECT_EQ(pixelAt(a.x, a.y), std::pair(a.pixelX, a.pixelY)) << a.by << " at " << level;
    }
  }
}

TEST_F(KeyboardAndWheel, NavigationKeysScrollTheView) {
  Open(2000, 2000);
  frame.scrollByKey(ViewKey::End);
  EXPECT_EQ(frame.view().vertical.position, frame.view().vertical.maxPosition());
  frame.scrollByKey(ViewKey::Right);
  EXPECT_EQ(frame.view().horizontal.position, kScrollStep);
  EXPECT_EQ(frame.view().host.x, -kScrollStep);
  frame.scrollByKey(ViewKey::Home);
  EXPECT_EQ(frame.view().vertical.position, 0);
}

TEST_F(KeyboardAndWheel, ShortcutsRunOnlyWhatTheMenuWouldOffer) {
  EXPECT_FALSE(frame.commandAvailable(CommandId::Save));  // no file name yet
  EXPECT_FALSE(frame.commandAvailable(CommandId::Undo));  // nothing to undo
  EXPECT_TRUE(frame.commandAvailable(CommandId::Open));
  EXPECT_TRUE(frame.commandAvailable(CommandId::Zoom100));
  EXPECT_FALSE(frame.commandAvailable(CommandId::Cut));  // no selection to cut
  // A greyed command asked for by its keys does nothing: Save without a name would fail.
  frame.requestCommand(CommandId::Save);
  frame.pumpMessages();
  EXPECT_TRUE(platform.messages.empty());
  Operand op = frame.document().selectOperand();
  op.pixels->at(0, 0) = 0x123456;
  frame.document().finishOperandInPlace(op);
  EXPECT_TRUE(frame.commandAvailable(CommandId::Undo));
  frame.requestCommand(CommandId::Undo);
  EXPECT_EQ(frame.document().committed().at(0, 0), 0x00FFFFFFu);
}

}  // namespace
}  // namespace pict
