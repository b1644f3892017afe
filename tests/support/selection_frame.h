#pragma once
// A main frame on the scripted platform with a noise picture and the rectangle selection tool,
// and the mouse on its canvas, where at 100 % a position is an image pixel. The selection's
// commands and its tools are tested on it.

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "app/main_frame.h"
#include "support/frame_events.h"
#include "support/scripted_platform.h"
#include "tools/select_rect_tool.h"

namespace pict::testing {

inline Bitmap32 NoisePicture(int32_t w, int32_t h, uint32_t seed) {
  std::mt19937 rng(seed);
  Bitmap32 b(w, h);
  for (auto& p : b.pixels) p = rng() & 0x00FFFFFE;  // never the white background
  return b;
}

class SelectionFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartFrame(frame);
    frame.setTool(MakeRectangleSelectTool());
    frame.document().replaceImage(NoisePicture(100, 80, 5));
    frame.document().refreshDisplay();
    original = frame.document().committed();
  }
  void Mouse(MouseAction action, int32_t x, int32_t y, MouseButton button = MouseButton::Left) {
    CanvasMouse(frame, action, x, y, button);
  }
  void DragMouse(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    Mouse(MouseAction::Press, x0, y0);
    Mouse(MouseAction::Move, x1, y1);
    Mouse(MouseAction::Release, x1, y1);
  }
  ImageDocument& doc() { return frame.document(); }
  int undoCount() { return doc().history().undoCount(); }

  ScriptedPlatform platform;
  MainFrame frame{platform, ScreenMetrics{}};
  Bitmap32 original;
};

}  // namespace pict::testing
