/*
 * Drives the palette bar through a whole frame with a scripted platform, then checks the stored
 * colours and the painted pixels. A press makes the swatch's colour the foreground (left button)
 * or the background (right button), and a double click also opens the colour chooser. The
 * chooser's answers are queued on the platform before the click, and its requests are recorded
 * there for checking. Swatches and both current colours live in one array in the frame's state,
 * which the tests read directly.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/dialogs/rotate_dialog.h"
#include "app/main_frame.h"
#include "core/alpha.h"
#include "support/scripted_platform.h"

namespace pict {
namespace {

using testing::FakeDialog;
using testing::ScriptedPlatform;

// A ColorRef keeps red in its lowest byte, whereas a bitmap pixel keeps red in bits 16 to 23.
// Painted pixels are therefore compared through PixelFromColorRef, except for greys and for values
// already written as pixels.
constexpr ColorRef kRed = 0x000000FF;
constexpr ColorRef kWhite = 0x00FFFFFF;
constexpr int32_t kBarWidth = 800, kBarHeight = 50;

constexpr PixelWord Sys(SystemColor c) {
  return ScriptedPlatform::SystemColorOf(c);
}

class PaletteBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame.start();
    frame.onFrameResized(kBarWidth, 600, 20);
    frame.pumpMessages();
  }
  void Mouse(MouseAction action, int entry, MouseButton button) {
    // The point lies 5 pixels in from the box's left and top, clear of the edge drawn around it.
    const PixelRect r = PaletteBoxRect(entry);
    frame.onPaletteBarMouse(action, r.left + 5, r.top + 5, button);
    frame.pumpMessages();
  }
  // What the system sends for a double click: a press, then the double click.
  void DoubleClick(int entry, MouseButton button) {
    Mouse(MouseAction::Press, entry, button);
    Mouse(MouseAction::DoubleClick, entry, button);
  }
  // Returns a reference into the live state, so a test that needs an earlier colour must copy it
  // before it clicks.
  ColorRef& entry(int n) { return frame.state().paletteColors[static_cast<size_t>(n)]; }
  ColorRef foreground() { return entry(kPaletteForeground); }
  ColorRef background() { return entry(kPaletteBackground); }

  ScriptedPlatform platform;
  MainFrame frame{platform, ScreenMetrics{}};
};

TEST_F(PaletteBarTest, RightClickMakesTheBackgroundAndTheForegroundBoxStaysOnTop) {
  Mouse(MouseAction::Press, 10, MouseButton::Right);
  EXPECT_EQ(background(), kRed);
  EXPECT_EQ(foreground(), 0x000000u);
  const Bitmap32 bar = frame.paletteBar().paint(kBarWidth, kBarHeight);
  const PixelRect fore = PaletteBoxRect(kPaletteForeground);
  const PixelRect back = PaletteBoxRect(kPaletteBackground);
  // The 10 x 10 overlap: the foreground box's colour up to its frame, then its frame.
  EXPECT_EQ(bar.at(fore.right - 4, fore.bottom - 4), 0x000000u);
  // The rectangle's right and bottom are exclusive, so right - 1 and bottom - 1 name the last
  // pixel of the box, where its frame is drawn.
  EXPECT_EQ(bar.at(fore.right - 1, fore.bottom - 1), Sys(SystemColor::DarkShadow3D));
  EXPECT_EQ(bar.at(back.right - 4, back.bottom - 4), PixelFromColorRef(kRed));
  EXPECT_EQ(bar.at(back.left + 3, back.bottom - 4), PixelFromColorRef(kRed));
  // Swatch 10's inside shows its colour inside the sunken edge.
  const PixelRect s = PaletteBoxRect(10);
  EXPECT_EQ(bar.at(s.left + 2, s.top + 2), PixelFromColorRef(kRed));
  EXPECT_EQ(bar.at(s.left, s.top), Sys(SystemColor::ButtonShadow));
}

TEST_F(PaletteBarTest, LeftClickMakesTheForeground) {
  Mouse(MouseAction::Press, 12, MouseButton::Left);
  EXPECT_EQ(foreground(), entry(12));
  EXPECT_EQ(background(), kWhite);
}

TEST_F(PaletteBarTest, ConfirmedDoubleClickSetsTheSwatchAndTheCurrentColour) {
  // Must be set before the double click, because the chooser takes its answer while the click is
  // being handled.
  platform.colorAnswers = {kWhite};
  DoubleClick(0, MouseButton::Left);
  ASSERT_EQ(platform.colorRequests.size(), 1u);
  EXPECT_EQ(platform.colorRequests[0].initial, 0x000000u);  // the swatch's old colour
  EXPECT_EQ(entry(0), kWhite);
  EXPECT_EQ(foreground(), kWhite);

  // The right button repeats this for the background; the foreground must keep the white chosen in
  // the first half.
  platform.colorAnswers = {MakeColorRef(1, 2, 3)};
  DoubleClick(5, MouseButton::Right);
  EXPECT_EQ(entry(5), MakeColorRef(1, 2, 3));
  EXPECT_EQ(background(), MakeColorRef(1, 2, 3));
  EXPECT_EQ(foreground(), kWhite);
}

TEST_F(PaletteBarTest, CancelledDoubleClickLeavesTheSwatchButItsColourIsCurrent) {
  const ColorRef before = entry(3);
  // An empty answer stands for Cancel. The press that came first has already made swatch 3 the
  // foreground, and cancelling does not undo that.
  platform.colorAnswers = {std::nullopt};
  DoubleClick(3, MouseButton::Left);
  EXPECT_EQ(entry(3), before);
  EXPECT_EQ(foreground(), before);
}

TEST_F(PaletteBarTest, CustomColoursAreOfferedAgainAlsoByTheRotationDialog) {
  std::array<ColorRef, 16> mine{};
  mine[0] = MakeColorRef(9, 8, 7);
  mine[15] = MakeColorRef(1, 1, 1);
  // Only the first chooser edits the custom colours. All three are cancelled, so the edits must
  // outlast a Cancel: the first request offers sixteen zeros, and the second and third offer what
  // the first one left behind.
  platform.customColorEdits = {mine};
  platform.colorAnswers = {std::nullopt, std::nullopt, std::nullopt};
  DoubleClick(1, MouseButton::Left);
  DoubleClick(2, MouseButton::Left);
  // Queued before the command is dispatched, since the dialog runs to its end within the dispatch.
  // The script opens the third chooser from the dialog's colour button and then cancels the
  // dialog.
  platform.dialogScripts["ROTATE"].push_back([](FakeDialog& d) {
    d.click(kRotateSelectColorButton);
    d.click(kIdCancel);
  });
  frame.dispatchCommand(CommandId::RotateCustom);
  ASSERT_EQ(platform.colorRequests.size(), 3u);
  EXPECT_EQ(platform.colorRequests[0].customColors, (std::array<ColorRef, 16>{}));
  EXPECT_EQ(platform.colorRequests[1].customColors, mine);
  EXPECT_EQ(platform.colorRequests[2].customColors, mine);
}

// The transparent swatch follows swatch 15 and makes either colour transparent; the colour
// boxes then show the checkerboard, and a chosen colour keeps its alpha.
TEST_F(PaletteBarTest, TheTransparentSwatchAndColoursWithAlpha) {
  const PixelRect last = PaletteBoxRect(15);
  const PixelRect clear = PaletteBoxRect(kTransparentSwatch);
  EXPECT_EQ(clear, (PixelRect{last.right, last.top, last.right + 16, last.bottom}));
  // The top byte is 0 for an opaque colour, as in kRed and kWhite, and 0xFF for a fully
  // transparent one.
  constexpr ColorRef kTransparent = 0xFF000000;
  Mouse(MouseAction::Press, kTransparentSwatch, MouseButton::Right);
  EXPECT_EQ(background(), kTransparent);
  EXPECT_EQ(foreground(), 0x000000u);
  DoubleClick(kTransparentSwatch, MouseButton::Left);
  EXPECT_EQ(foreground(), kTransparent);
  EXPECT_TRUE(platform.colorRequests.empty());  // it is not edited

  const ColorRef halfRed = WithAlpha(kRed, 128);
  platform.colorAnswers = {halfRed};
  DoubleClick(4, MouseButton::Left);
  EXPECT_EQ(entry(4), halfRed);
  EXPECT_EQ(foreground(), halfRed);

  const Bitmap32 bar = frame.paletteBar().paint(kBarWidth, kBarHeight);
  // Inside the sunken edge, squares of 4 pixels, light first.
  EXPECT_EQ(bar.at(clear.left + 2, clear.top + 2), 0x00EEEEEEu);
  // Squares are counted from 2 pixels inside the edge: offset (6, 2) is one square to the right
  // and so dark, while (6, 6) is one right and one down and so light again.
  EXPECT_EQ(bar.at(clear.left + 6, clear.top + 2), 0x00CCCCCCu);
  EXPECT_EQ(bar.at(clear.left + 6, clear.top + 6), 0x00EEEEEEu);
  EXPECT_EQ(bar.at(clear.left, clear.top), Sys(SystemColor::ButtonShadow));
  const PixelRect back = PaletteBoxRect(kPaletteBackground);
  EXPECT_EQ(bar.at(back.right - 4, back.bottom - 4), 0x00EEEEEEu);
  // Half red over the light grey: red (255 * 128 + 238 * 127) / 255, the others 238 * 127 / 255.
  const PixelRect s = PaletteBoxRect(4);
  // Worked through with rounding: 62866 / 255 = 246.5 gives 247, or F7, and 30226 / 255 = 118.5
  // gives 119, or 77. Truncating would give F6 and 76.
  EXPECT_EQ(bar.at(s.left + 2, s.top + 2), 0x00F77777u);
  const PixelRect fore = PaletteBoxRect(kPaletteForeground);
  EXPECT_EQ(bar.at(fore.left + 3, fore.top + 3), 0x00F77777u);
}

TEST_F(PaletteBarTest, ClicksOnTheColourBoxesDoNothing) {
  // A copy of the whole array, so a change to a swatch or to either current colour would show.
  const PaletteColors before = frame.state().paletteColors;
  for (int box : {kPaletteForeground, kPaletteBackground}) {
    for (MouseButton button : {MouseButton::Left, MouseButton::Right}) {
      DoubleClick(box, button);
    }
  }
  // Where the foreground box lies over the background box, and on the bar beside them.
  frame.onPaletteBarMouse(MouseAction::DoubleClick, 20, 28, MouseButton::Left);
  frame.onPaletteBarMouse(MouseAction::Press, 2, 2, MouseButton::Left);
  EXPECT_EQ(frame.state().paletteColors, before);
  EXPECT_TRUE(platform.colorRequests.empty());
}

}  // namespace
}  // namespace pict
