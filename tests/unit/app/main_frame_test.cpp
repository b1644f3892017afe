/*
 * Drives a whole MainFrame on a scripted platform and checks what a user would notice: status bar,
 * layout, menu marks, zoom levels and closing. A test usually sends a command, pumps, because much
 * of the effect waits in posted messages, and calls updateMenu() before it reads an item. Each
 * fixture test has its own platform and frame, so counts of beeps, notes and invalidations do not
 * carry over. The MenuLayout tests need no frame and examine the menu tables directly. The last
 * test posts from several threads at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "app/main_frame.h"
#include "core/zoom_shift.h"
#include "support/frame_events.h"
#include "support/scripted_platform.h"

namespace pict {
namespace {

class MainFrameTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartFrame(frame); }
  // These two read the flags as last set, so updateMenu() for the popup comes first where the
  // state may have changed. The command must be in the menu, because the found item is used
  // without a check.
  bool Greyed(CommandId id) const { return frame.findMenuItem(id)->greyed; }
  bool Checked(CommandId id) const { return frame.findMenuItem(id)->checked; }
  // Fills the whole picture with one value and finishes it as a single history step, so that one
  // Undo takes it back.
  void Edit(PixelWord colour) {
    Operand op = frame.document().selectOperand();
    std::fill(op.pixels->pixels.begin(), op.pixels->pixels.end(), colour);
    frame.document().finishOperandInPlace(op);
    frame.pumpMessages();
  }

  // Must stay ahead of the frame, which uses it for as long as it lives.
  testing::ScriptedPlatform platform;
  MainFrame frame{platform, ScreenMetrics{}};
};

TEST_F(MainFrameTest, StatusBarShowsTheImageAfterTheFirstRefresh) {
  // The fixture's own frame has already been started, and this test also needs the status bar as
  // it is before that.
  testing::ScriptedPlatform p;
  MainFrame fresh(p, ScreenMetrics{});
  EXPECT_EQ(fresh.statusBar().partCount(), 1);
  EXPECT_EQ(fresh.statusBar().text(0), "\tPictorine");
  testing::StartFrame(fresh);
  EXPECT_EQ(fresh.statusBar().partCount(), 4);
  EXPECT_EQ(fresh.statusBar().rightEdges(), (std::array<int32_t, 4>{125, 250, 375, -1}));
  EXPECT_EQ(fresh.statusBar().text(0), "\t100 x 100 x 24 BPP");
  EXPECT_EQ(fresh.statusBar().text(3), "0,0");
}

TEST_F(MainFrameTest, ViewGetsTheLayoutRectangleInsideItsEdge) {
  EXPECT_EQ(frame.layout().view, (ChildRect{60, 0, 740, 530}));
  EXPECT_EQ(frame.view().clientWidth(), 740 - 2 * kViewBorder);
  // A view of 740 x 530 less a border of 2 on every side leaves 736 x 526, and the host rectangle
  // reaches one further each way.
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
  // Repeat takes the undone edit forward again, so the pixel goes from white back to the 1 that
  // Edit() wrote.
  frame.dispatchCommand(CommandId::Repeat);
  EXPECT_EQ(frame.document().committed().at(0, 0), 1u);
}

// Every level, up and down: one check mark, the canvas at the zoomed size, the status bar at
// the image's own size. A 100 x 100 picture at 12.5 % is 13 zoomed pixels: the last block holds
// four columns.
TEST_F(MainFrameTest, ZoomMenuChecksTheCurrentLevelOnly) {
  struct Level {
    CommandId id;
    int32_t shift;
    int32_t canvasWidth;
  };
  // The order jumps about, from 800 % straight to 50 %, so a level must be set outright and not
  // reached by steps.
  const Level levels[] = {{CommandId::Zoom800, 3, 800}, {CommandId::Zoom50, -1, 50},
                          {CommandId::Zoom25, -2, 25},  {CommandId::Zoom12_5, -3, 13},
                          {CommandId::Zoom200, 1, 200}, {CommandId::Zoom400, 2, 400},
                          {CommandId::Zoom100, 0, 100}};
  frame.updateMenu(PopupId::Zoom);
  EXPECT_TRUE(Checked(CommandId::Zoom100));
  for (const Level& level : levels) {
    frame.dispatchCommand(level.id);
    frame.pumpMessages();
    frame.updateMenu(PopupId::Zoom);
    // Goes through every level and not just the chosen one, so a check mark left on an earlier
    // level is caught.
    for (int32_t shift = kMinZoomShift; shift <= kMaxZoomShift; ++shift)
      EXPECT_EQ(Checked(ZoomCommandOf(shift)), shift == level.shift) << level.shift;
    EXPECT_FALSE(Checked(CommandId::FitToWindow));
    EXPECT_EQ(frame.document().zoomShift(), level.shift);
    EXPECT_EQ(frame.canvasWidth(), level.canvasWidth);
    // The scroll range holds the zoomed picture plus two pixels and counts from 0: a canvas of 800
    // gives 802 positions, the last of them 801.
    EXPECT_EQ(frame.view().horizontal.maximum, level.canvasWidth + 1);
    EXPECT_EQ(frame.statusBar().text(0), "\t100 x 100 x 24 BPP");
    // Reads the last zoomed column. At 12.5 % that is column 12, the partial block of image
    // columns 96 to 99, which must still give white.
    EXPECT_EQ(frame.document().zoomedView().pixelAt(level.canvasWidth - 1, 0), 0x00FFFFFFu);
  }
}

TEST(MenuLayout, ZoomMenuPutsTheSmallLevelsFirstAndFitToWindowLast) {
  std::vector<std::string> texts;
  // Separators become a dash, so one comparison covers the texts, their order and the grouping.
  for (const MenuEntry& popup : BuiltMenuLayout())
    if (popup.popup == PopupId::Zoom)
      for (const MenuEntry& e : popup.children)
        texts.push_back(e.kind == MenuEntry::Kind::Separator ? "-" : e.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"12.5%", "25%", "&50%", "&100%", "&200%", "&400%",
                                             "&800%", "-", "Fit to &Window", "-", "Show &Grid"}));
}

// The grid is offered where its lines leave the pixels room: from 400 %. Switched on, it stays
// on through the levels below, where it is hidden and greyed.
TEST_F(MainFrameTest, ShowGridIsOfferedFrom400PercentAndKeepsItsCheck) {
  struct Level {
    CommandId zoom;
    bool greyed;
  };
  const Level levels[] = {{CommandId::Zoom12_5, true}, {CommandId::Zoom50, true},
                          {CommandId::Zoom100, true},  {CommandId::Zoom200, true},
                          {CommandId::Zoom400, false}, {CommandId::Zoom800, false}};
  for (const Level& l : levels) {
    frame.dispatchCommand(l.zoom);
    frame.pumpMessages();
    frame.updateMenu(PopupId::Zoom);
    EXPECT_EQ(Greyed(CommandId::ShowGrid), l.greyed) << static_cast<int>(l.zoom);
    EXPECT_EQ(frame.commandAvailable(CommandId::ShowGrid), !l.greyed);
  }
  // The loop ended at 800 %, where the command is available. No updateMenu() follows, so the check
  // mark has to be right without it.
  frame.requestCommand(CommandId::ShowGrid);
  EXPECT_TRUE(frame.state().showGrid);
  EXPECT_TRUE(Checked(CommandId::ShowGrid));
  frame.dispatchCommand(CommandId::Zoom100);
  frame.requestCommand(CommandId::ShowGrid);  // greyed: the keys do nothing
  EXPECT_TRUE(frame.state().showGrid);
  frame.dispatchCommand(CommandId::Zoom400);
  // Available again at 400 %, and the grid is still on, so this request switches it off.
  frame.requestCommand(CommandId::ShowGrid);
  EXPECT_FALSE(frame.state().showGrid);
  EXPECT_FALSE(Checked(CommandId::ShowGrid));
}

// Fit to Window sets the level once, from the view's size at that moment.
TEST_F(MainFrameTest, FitToWindowPicksTheLargestLevelThatShowsTheWholePicture) {
  struct Case {
    int32_t width, height;
    int32_t shift;
  };
  // The view's inner size is 736 x 526; the picture needs its zoomed size plus two.
  const Case cases[] = {{300, 200, 0},   {734, 524, 0},    {735, 524, -1}, {1468, 1048, -1},
                        {1469, 100, -2}, {2936, 2096, -2}, {2937, 10, -3}, {100000 / 16, 1, -3},
                        {1, 524, 0},     {100, 4300, -3}};
  // A width of 734 needs 736 and just fits; 735 needs 737 and goes to 50 %. At 1469 half is 734.5,
  // rounded up to 735, so 25 % is needed. The 300 x 200 picture would fit at 200 % as 602 x 402,
  // yet 100 % is expected: the command does not enlarge.
  for (const Case& c : cases) {
    frame.document().replaceImage(Bitmap32(c.width, c.height));
    // Starting from 800 % each time shows that the result does not depend on the level before.
    frame.dispatchCommand(CommandId::Zoom800);
    frame.dispatchCommand(CommandId::FitToWindow);
    frame.pumpMessages();
    EXPECT_EQ(frame.document().zoomShift(), c.shift) << c.width << " x " << c.height;
    // A level that fits needs no scroll bars. The smallest level is left out because it is also
    // the last resort: 6250 pixels are still 782 at 12.5 %, too wide for 736.
    EXPECT_FALSE(frame.view().horizontal.visible && c.shift > kMinZoomShift);
    EXPECT_FALSE(frame.view().vertical.visible && c.shift > kMinZoomShift);
  }
  // A later resize keeps the level.
  frame.onFrameResized(2000, 1500, 20);
  frame.pumpMessages();
  // The last picture, 100 x 4300, would need a height of 1077 at 25 % and would fit the larger
  // view, so fitting again would have changed the level.
  EXPECT_EQ(frame.document().zoomShift(), kMinZoomShift);
}

TEST_F(MainFrameTest, ZoomWhileTheTextToolIsCurrentOnlyBeeps) {
  // Starts away from 100 %, since one of the refused commands asks for just that level and its
  // effect would otherwise not show.
  frame.dispatchCommand(CommandId::Zoom50);
  frame.state().toolState.tool = ToolId::Text;
  for (CommandId id : {CommandId::Zoom100, CommandId::Zoom12_5, CommandId::FitToWindow}) {
    frame.dispatchCommand(id);
    frame.pumpMessages();
  }
  EXPECT_EQ(platform.beeps, 3);
  EXPECT_EQ(platform.statusNotes,
            std::vector<std::string>(3, "The zoom stays at 100 % while the text tool is in use"));
  EXPECT_EQ(frame.document().zoomShift(), -1);
  frame.updateMenu(PopupId::Zoom);
  EXPECT_TRUE(Checked(CommandId::Zoom50));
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
  // The frame already has this size: 60 + 740 across and 530 + 50 + 20 down. The same size again
  // must not cause a repaint.
  EXPECT_EQ(platform.invalidations[WindowPart::Frame], before);
  frame.onFrameResized(900, 700, 20);
  // The bar keeps its height of 50 above the 20 at the bottom: 700 - 20 - 50 = 630.
  EXPECT_EQ(frame.layout().paletteBar, (ChildRect{0, 630, 900, 50}));
}

TEST_F(MainFrameTest, ExitEndsTheProgram) {
  frame.dispatchCommand(CommandId::Exit);
  EXPECT_TRUE(frame.destroyed());
  EXPECT_EQ(platform.quitCode, 0);
}

// The window may still deliver events once the image is gone: none of them reaches the image,
// the menus or the platform. Six edits leave the first state out of the history, so that the
// closed image would count as changed if a second close asked.
TEST_F(MainFrameTest, AfterTheCloseNoEntryPointActs) {
  for (PixelWord c = 1; c <= 6; ++c) Edit(c);
  platform.messageAnswers.push_back(MessageBoxAnswer::No);
  frame.close();
  ASSERT_TRUE(frame.destroyed());
  // Copied after the close, so what the closing itself invalidated or asked does not count.
  const auto invalidations = platform.invalidations;
  const size_t messages = platform.messages.size();
  ViewMouseEvent press;
  press.action = MouseAction::Press;
  press.button = MouseButton::Left;
  // At 100 % with no scrolling this is image pixel 10, 10 (13 less the border of 2 and the edge of
  // 1), so the press would land on the picture.
  press.x = press.y = 13;
  const std::function<void()> entryPoints[] = {
      [&] { frame.onCanvasMouse(press); },
      [&] { frame.onToolPanelMouse(MouseAction::Press, 5, 5, MouseButton::Left); },
      [&] { frame.onPaletteBarMouse(MouseAction::Press, 5, 5, MouseButton::Left); },
      [&] { frame.onToolChanged(); },
      [&] { frame.dispatchCommand(CommandId::FlipHorizontal); },
      [&] { frame.requestCommand(CommandId::Undo); },
      [&] { frame.stepZoom(1); },
      [&] { frame.stepZoomAt(1, 100, 100); },
      [&] { frame.scrollByKey(ViewKey::Right); },
      [&] { frame.openDroppedFile("/nonexistent.bmp"); },
      [&] { frame.close(); },
  };
  for (const auto& entryPoint : entryPoints) {
    entryPoint();
    // Pumped after each call, so that an effect which was only posted would show as well.
    frame.pumpMessages();
  }
  EXPECT_EQ(platform.invalidations, invalidations);
  EXPECT_EQ(platform.messages.size(), messages);
  EXPECT_EQ(frame.document().zoomShift(), 0);
}

TEST(MenuLayout, ShowsOnlyBuiltCommandsWithTidySeparators) {
  for (const MenuEntry& popup : BuiltMenuLayout()) {
    ASSERT_EQ(popup.kind, MenuEntry::Kind::Popup);
    // Has to be an assertion that stops the test: front() and back() on an empty list are
    // undefined.
    ASSERT_FALSE(popup.children.empty());
    EXPECT_NE(popup.children.front().kind, MenuEntry::Kind::Separator);
    EXPECT_NE(popup.children.back().kind, MenuEntry::Kind::Separator);
    // Starts at 1 because each entry is compared with the one before it.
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
  // A lambda cannot name itself, so it is passed in as self to go down into nested popups. The
  // return type is written out because the recursive call needs it before it could be deduced.
  auto collect = [&](auto& self, const std::vector<MenuEntry>& entries) -> void {
    for (const MenuEntry& e : entries) {
      if (e.kind == MenuEntry::Kind::Command) ids.push_back(static_cast<int>(e.id));
      if (e.kind == MenuEntry::Kind::Popup) self(self, e.children);
    }
  };
  collect(collect, FullMenuLayout());
  // Sorting makes the order in the menu irrelevant but keeps duplicates, so a command listed twice
  // fails just like a missing one. The three ranges hold 36, 9 and 5 ids, 50 in all.
  std::sort(ids.begin(), ids.end());
  std::vector<int> expected;
  for (int id = 4096; id <= 4131; ++id) expected.push_back(id);
  for (int id = 4170; id <= 4178; ++id) expected.push_back(id);
  for (int id = 4180; id <= 4184; ++id) expected.push_back(id);
  EXPECT_EQ(ids, expected);
}

// A worker thread (the spray) posts while the interface thread pumps: every message arrives once.
TEST_F(MainFrameTest, MessagesPostedFromOtherThreadsAllArrive) {
  // Starting the frame has already caused invalidations and wakes, so the counts are compared with
  // their values here.
  const int before = platform.invalidations[WindowPart::View];
  const int wakesBefore = platform.wakes;
  constexpr int kThreads = 4, kEach = 2000;
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t)
    posters.emplace_back([this] {
      for (int i = 0; i < kEach; ++i) frame.postShowZoomedView();
    });
  // These pumps are meant to overlap with the posting and need not empty the queue. The one after
  // the joins collects the rest, when nobody can post any more.
  for (int i = 0; i < 200; ++i) frame.pumpMessages();
  for (auto& p : posters) p.join();
  frame.pumpMessages();
  // 4 x 2000 posts give 8000 invalidations and 8000 wakes: equal messages are not merged, and each
  // post wakes the interface thread once.
  EXPECT_EQ(platform.invalidations[WindowPart::View], before + kThreads * kEach);
  EXPECT_EQ(platform.wakes, wakesBefore + kThreads * kEach);
}

}  // namespace
}  // namespace pict
