#pragma once
// Rectangle select: the rubber band's rectangle is lifted into a floating selection.

#include <memory>

#include "tools/rubber_band_tool.h"

namespace pict {

class RectangleSelectTool final : public RubberBandTool {
 protected:
  void onRectangle(ToolEnvironment& env, const PixelRect& rect) override {
    env.liftSelection(rect, LiftSource::Image);
  }
};

inline std::unique_ptr<Tool> MakeRectangleSelectTool() {
  return std::make_unique<RectangleSelectTool>();
}

}  // namespace pict
