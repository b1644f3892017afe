#pragma once
// A main frame with a white picture, driven by mouse events in image pixels through the same
// entry point as the window (MainFrame::onCanvasMouse) with the scripted platform.

#include <gtest/gtest.h>

#include "app/main_frame.h"
#include "support/frame_events.h"
#include "support/full_render_check.h"
#include "support/scripted_platform.h"

namespace pict {

inline constexpr PixelWord kWhite = 0x00FFFFFF;
inline constexpr PixelWord kBlack = 0x00000000;
inline constexpr PixelWord kRed = 0x00FF0000;
inline constexpr PixelWord kBlue = 0x000000FF;

class PaintingFixture {
 public:
  explicit PaintingFixture(int32_t width = 64, int32_t height = 48, bool wholeImageEdits = false) {
    testing::StartFrame(frame);
    setPicture(Bitmap32(width, height, kWhite));
    frame.toolEnvironment().setWholeImageEdits(wholeImageEdits);
    // Foreground red, background blue, as ColorRef.
    frame.state().paletteColors[kPaletteForeground] = ColorRefFromPixel(kRed);
    frame.state().paletteColors[kPaletteBackground] = ColorRefFromPixel(kBlue);
  }

  // Opens `picture` as a file would be opened.
  void setPicture(Bitmap32 picture) {
    frame.document().replaceImage(std::move(picture));
    frame.document().refreshDisplay();
    frame.pumpMessages();
  }
  void use(ToolId tool) {
    frame.state().toolState.tool = tool;
    frame.onToolChanged();
  }
  void zoom(CommandId id) {
    frame.dispatchCommand(id);
    frame.pumpMessages();
  }

  // At canvas positions (zoomed pixels).
  void canvasMouse(MouseAction action, int32_t x, int32_t y,
                   MouseButton button = MouseButton::Left) {
    testing::CanvasMouse(frame, action, x, y, button, modifiers);
  }
  // At 100 %, image pixels are canvas positions.
  void press(int32_t x, int32_t y, MouseButton b = MouseButton::Left) {
    canvasMouse(MouseAction::Press, x, y, b);
  }
  void moveTo(int32_t x, int32_t y) { canvasMouse(MouseAction::Move, x, y); }
  void release(int32_t x, int32_t y, MouseButton b = MouseButton::Left) {
    canvasMouse(MouseAction::Release, x, y, b);
  }
  void drag(PixelPoint from, PixelPoint to, MouseButton b = MouseButton::Left) {
    press(from.x, from.y, b);
    moveTo(to.x, to.y);
    release(to.x, to.y, b);
  }

  const Bitmap32& committed() { return frame.document().committed(); }
  const Bitmap32& surface() { return frame.document().surface(); }
  int undoCount() { return frame.document().history().undoCount(); }
  const std::string& status(int part) { return frame.statusBar().text(part); }

  uint8_t modifiers = 0;  // ModifierFlags held at every event: kShiftDown for Shift
  testing::ScriptedPlatform platform;
  MainFrame frame{platform, ScreenMetrics{}};
};

// The pixels of `image` that are not white.
inline int CountPainted(const Bitmap32& image) {
  int n = 0;
  for (uint32_t p : image.pixels) n += p != kWhite;
  return n;
}

}  // namespace pict
