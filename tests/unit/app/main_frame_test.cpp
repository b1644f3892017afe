#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "app/main_frame.h"
#include "support/scripted_platform.h"

namespace pict {
namespace {

class MainFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame.start();
    frame.onFrameResized(800, 600, 20);
    frame.pumpMessages();
  }
  bool Greyed(CommandId id) const { return frame.findMenuItem(id)->greyed; }
  bool Checked(CommandId id) const { return frame.findMenuItem(id)->checked; }
  void Edit(PixelWord colour) {
    Operand op = frame.document().SelectOperand();
    std::fill(op.pixels->pixels.begin(), op.pixels->pixels.end(), colour);
    frame.document().FinishOperandInPlace(op);
    frame.pumpMessages();
  }

  testing::ScriptedPlatform platform;
  MainFrame frame{platform, ScreenMetrics{}};
};

TEST_F(MainFrameTest, StatusBarShowsTheImageAfterTheFirstRefresh) {
  testing::ScriptedPlatform p;
  MainFrame fresh(p, ScreenMetrics{});
  EXPECT_EQ(fresh.statusBar().partCount(), 1);
  EXPECT_EQ(fresh.statusBar().text(0), "\tPictorine");
  fresh.start();
  fresh.onFrameResized(800, 600, 20);
  fresh.pumpMessages();
  EXPECT_EQ(fresh.statusBar().partCount(), 4);
  EXPECT_EQ(fresh.statusBar().rightEdges(), (std::array<int32_t, 4>{125, 250, 375, -1}));
  EXPECT_EQ(fresh.statusBar().text(0), "\t100 x 100 x 24 BPP");
  EXPECT_EQ(fresh.statusBar().text(3), "0,0");
}

TEST_F(MainFrameTest, ViewGetsTheLayoutRectangleInsideItsEdge) {
  EXPECT_EQ(frame.layout().view, (ChildRect{60, 0, 740, 530}));
  EXPECT_EQ(frame.view().clientWidth(), 740 - 2 * kViewBorder);
  EXPECT_EQ(frame.view().host, (HostRect{0, 0, 737, 527}));
}

TEST_F(MainFrameTest, EditMenuFollowsTheHistory) {
  frame.updateMenu(PopupId::Edit);
  EXPECT_TRUE(Greyed(CommandId::Undo));
  EXPECT_TRUE(Greyed(CommandId::Repeat));
  Edit(1);
  frame.updateMenu(PopupId::Edit);
  EXPECT_FALSE(Greyed(CommandId::Undo));
  EXPECT_TRUE(Greyed(CommandId::Repeat));
  frame.dispatchCommand(CommandId::Undo);
  frame.pumpMessages();
  frame.updateMenu(PopupId::Edit);
  EXPECT_TRUE(Greyed(CommandId::Undo));
  EXPECT_FALSE(Greyed(CommandId::Repeat));
  EXPECT_EQ(frame.document().committed().at(0, 0), 0x00FFFFFFu);
  frame.dispatchCommand(CommandId::Repeat);
  EXPECT_EQ(frame.document().committed().at(0, 0), 1u);
}

TEST_F(MainFrameTest, ZoomMenuChecksTheCurrentZoomOnly) {
  frame.updateMenu(PopupId::Zoom);
  EXPECT_TRUE(Checked(CommandId::Zoom100));
  frame.dispatchCommand(CommandId::Zoom800);
  frame.pumpMessages();
  frame.updateMenu(PopupId::Zoom);
  EXPECT_FALSE(Checked(CommandId::Zoom100));
  EXPECT_TRUE(Checked(CommandId::Zoom800));
  EXPECT_EQ(frame.document().zoomFactor(), 8u);
  EXPECT_EQ(frame.canvasWidth(), 800);
  EXPECT_EQ(frame.statusBar().text(0), "\t100 x 100 x 24 BPP");
  EXPECT_EQ(frame.document().zoomedView().pixelAt(799, 0), 0x00FFFFFFu);
}

TEST_F(MainFrameTest, ZoomChangeEmptiesThePartTwoText) {
  frame.sendStatusText(2, "40 x 25");
  frame.dispatchCommand(CommandId::Zoom200);
  frame.pumpMessages();
  EXPECT_EQ(frame.statusBar().text(2), "");
}

TEST_F(MainFrameTest, ResizeLaysOutAgainButAMoveDoesNot) {
  const int before = platform.invalidations[WindowPart::Frame];
  frame.onFrameResized(800, 600, 20);
  EXPECT_EQ(platform.invalidations[WindowPart::Frame], before);
  frame.onFrameResized(900, 700, 20);
  EXPECT_EQ(frame.layout().paletteBar, (ChildRect{0, 630, 900, 50}));
}

TEST_F(MainFrameTest, ExitEndsTheProgram) {
  frame.dispatchCommand(CommandId::Exit);
  EXPECT_TRUE(frame.destroyed());
  EXPECT_EQ(platform.quitCode, 0);
}

TEST(MenuLayout, ShowsOnlyBuiltCommandsWithTidySeparators) {
  for (const MenuEntry& popup : BuiltMenuLayout()) {
    ASSERT_EQ(popup.kind, MenuEntry::Kind::Popup);
    ASSERT_FALSE(popup.children.empty());
    EXPECT_NE(popup.children.front().kind, MenuEntry::Kind::Separator);
    EXPECT_NE(popup.children.back().kind, MenuEntry::Kind::Separator);
    for (size_t i = 1; i < popup.children.size(); ++i)
      EXPECT_FALSE(popup.children[i].kind == MenuEntry::Kind::Separator &&
                   popup.children[i - 1].kind == MenuEntry::Kind::Separator);
    for (const MenuEntry& e : popup.children) {
      if (e.kind == MenuEntry::Kind::Command) {
        EXPECT_TRUE(IsCommandBuilt(e.id)) << e.text;
      }
    }
  }
}

TEST(MenuLayout, FullLayoutHoldsEveryCommandOnce) {
  std::vector<int> ids;
  auto collect = [&](auto& self, const std::vector<MenuEntry>& entries) -> void {
    for (const MenuEntry& e : entries) {
      if (e.kind == MenuEntry::Kind::Command) ids.push_back(static_cast<int>(e.id));
      if (e.kind == MenuEntry::Kind::Popup) self(self, e.children);
    }
  };
  collect(collect, FullMenuLayout());
  std::sort(ids.begin(), ids.end());
  std::vector<int> expected;
  for (int id = 4096; id <= 4131; ++id) expected.push_back(id);
  for (int id = 4170; id <= 4173; ++id) expected.push_back(id);
  for (int id = 4180; id <= 4184; ++id) expected.push_back(id);
  EXPECT_EQ(ids, expected);
}

// A worker thread (the spray) posts while the interface thread pumps: every message arrives once.
TEST_F(MainFrameTest, MessagesPostedFromOtherThreadsAllArrive) {
  const int before = platform.invalidations[WindowPart::View];
  const int wakesBefore = platform.wakes;
  constexpr int kThreads = 4, kEach = 2000;
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t)
    posters.emplace_back([this] {
      for (int i = 0; i < kEach; ++i) frame.postShowZoomedView();
    });
  for (int i = 0; i < 200; ++i) frame.pumpMessages();
  for (auto& p : posters) p.join();
  frame.pumpMessages();
  EXPECT_EQ(platform.invalidations[WindowPart::View], before + kThreads * kEach);
  EXPECT_EQ(platform.wakes, wakesBefore + kThreads * kEach);
}

}  // namespace
}  // namespace pict
