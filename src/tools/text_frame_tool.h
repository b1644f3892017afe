#pragma once
// The text tool: the rubber band's rectangle becomes a text box, a selection in the background
// colour under an edit that takes the typed text.

#include <memory>

#include "tools/select_rect_tool.h"

namespace pict {

inline std::unique_ptr<Tool> MakeTextFrameTool() {
  return std::make_unique<LiftingRectangleTool>(LiftSource::TextBox);
}

}  // namespace pict
