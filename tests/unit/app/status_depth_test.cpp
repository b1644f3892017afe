// The status bar's depth follows the picture's transparency through every committed step: a
// stroke that makes pixels transparent shows 32 bits, a stroke that paints the last of them over
// shows the file's depth again, and so do Undo, Repeat and the image operations.

#include <gtest/gtest.h>

#include "app/main_frame.h"
#include "core/alpha.h"
#include "support/frame_events.h"
#include "support/scripted_platform.h"

namespace pict {
namespace {

class StatusDepthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartFrame(frame);
    frame.document().replaceImage(Bitmap32(40, 30, 0x00FFFFFF));
    frame.document().setFileBitDepth(8);
    frame.state().toolState.tool = ToolId::Eraser;
    frame.onToolChanged();
    frame.postViewRefresh();
    frame.pumpMessages();
  }
  // A left drag of the eraser along row y in the background colour `colour`.
  void Erase(int32_t y, PixelWord colour) {
    frame.state().paletteColors[kPaletteBackground] = ColorRefFromPixel(colour);
    testing::CanvasMouse(frame, MouseAction::Press, 5, y);
    testing::CanvasMouse(frame, MouseAction::Move, 20, y);
    testing::CanvasMouse(frame, MouseAction::Release, 20, y);
  }
  void Run(CommandId command) {
    frame.dispatchCommand(command);
    frame.pumpMessages();
  }
  std::string Depth() { return frame.statusBar().text(0); }

  testing::ScriptedPlatform platform;
  MainFrame frame{platform, ScreenMetrics{}};
};

constexpr PixelWord kWhite = 0x00FFFFFF;
const std::string kOpaque = "\t40 x 30 x 8 BPP";
const std::string kTransparent = "\t40 x 30 x 32 BPP";

TEST_F(StatusDepthTest, StrokesAddAndRemoveTransparency) {
  EXPECT_EQ(Depth(), kOpaque);
  Erase(5, kWhite);  // an opaque stroke on an opaque picture changes nothing
  EXPECT_EQ(Depth(), kOpaque);
  Erase(5, kTransparentPixel);
  EXPECT_EQ(Depth(), kTransparent);
  Erase(20, MakePixelWithAlpha(0, 0, 0, 200));
  EXPECT_EQ(Depth(), kTransparent);
  // Painting over one transparent stroke leaves the other: the picture is still transparent.
  Erase(5, kWhite);
  EXPECT_EQ(Depth(), kTransparent);
  Erase(20, kWhite);
  EXPECT_EQ(Depth(), kOpaque);
  EXPECT_FALSE(frame.document().hasTransparency());
}

TEST_F(StatusDepthTest, UndoRepeatAndOperationsFollowTransparency) {
  Erase(5, kTransparentPixel);
  ASSERT_EQ(Depth(), kTransparent);
  Run(CommandId::Undo);
  EXPECT_EQ(Depth(), kOpaque);
  Run(CommandId::Repeat);
  EXPECT_EQ(Depth(), kTransparent);
  Run(CommandId::FlipHorizontal);  // moves the transparent pixels, keeps them
  EXPECT_EQ(Depth(), kTransparent);
  frame.state().paletteColors[kPaletteBackground] = ColorRefFromPixel(kWhite);
  Run(CommandId::ClearImage);
  EXPECT_EQ(Depth(), kOpaque);
  Run(CommandId::Undo);
  EXPECT_EQ(Depth(), kTransparent);
}

}  // namespace
}  // namespace pict
