#pragma once
// A tool that acts once at a press of the left or right button, with no drag and no capture:
// the colour picker, the hot spot and the flood fill. Its moves only report the pointer (which
// the canvas does for every tool) and its releases only let a capture go.

#include "tools/tool.h"

namespace pict {

class ClickTool : public Tool {
 public:
  void press(ToolEnvironment& env, const PointerEvent& event) final {
    if (event.button == MouseButton::Left || event.button == MouseButton::Right)
      click(env, {event.x, event.y}, event.button);
  }
  void move(ToolEnvironment&, const PointerEvent&) final {}
  void release(ToolEnvironment& env, const PointerEvent&) final { env.setCapture(false); }
  void cancel(ToolEnvironment& env) final { env.setCapture(false); }

 protected:
  virtual void click(ToolEnvironment& env, PixelPoint at, MouseButton button) = 0;
};

// The tools whose canvas behaviour comes with the selection: they only report the pointer.
class IdleTool final : public ClickTool {
  void click(ToolEnvironment&, PixelPoint, MouseButton) override {}
};

}  // namespace pict
