#pragma once
// The text tool: the rubber band's rectangle becomes a text box, a selection in the background
// colour under an edit that takes the typed text.

#include "tools/rubber_band_tool.h"

namespace pict {

class TextFrameTool final : public RubberBandTool {
 protected:
  void onRectangle(ToolEnvironment& env, const PixelRect& rect) override {
    env.liftSelection(rect, LiftSource::TextBox);
  }
};

}  // namespace pict
