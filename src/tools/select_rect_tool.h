#pragma once
// Rectangle select and the text tool: the rubber band's rectangle is lifted into a floating
// selection, of the image's pixels or as a text box in the background colour.

#include <memory>

#include "tools/rubber_band_tool.h"

namespace pict {

class LiftingRectangleTool final : public RubberBandTool {
 public:
  explicit LiftingRectangleTool(LiftSource source) : source_(source) {}

 protected:
  void onRectangle(ToolEnvironment& env, const PixelRect& rect) override {
    env.liftSelection(rect, source_);
  }

 private:
  LiftSource source_;
};

inline std::unique_ptr<Tool> MakeRectangleSelectTool() {
  return std::make_unique<LiftingRectangleTool>(LiftSource::Image);
}

}  // namespace pict
