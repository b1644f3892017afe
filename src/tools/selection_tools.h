#pragma once
// The tools that outline an area instead of painting, by their tool-panel id.

#include <memory>

#include "tools/red_eye_tool.h"
#include "tools/select_free_form_tool.h"
#include "tools/select_rect_tool.h"
#include "tools/text_frame_tool.h"
#include "tools/tool_state.h"

namespace pict {

// The tool for rectangle select, free-form select, text and red-eye; nullptr for the others.
inline std::unique_ptr<Tool> MakeSelectionTool(ToolId id) {
  switch (id) {
    case ToolId::SelectRect:
      return MakeRectangleSelectTool();
    case ToolId::SelectFreeForm:
      return std::make_unique<FreeFormSelectTool>();
    case ToolId::Text:
      return MakeTextFrameTool();
    case ToolId::RedEye:
      return std::make_unique<RedEyeTool>();
    default:
      return nullptr;
  }
}

}  // namespace pict
