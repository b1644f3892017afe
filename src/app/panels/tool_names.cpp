#include "app/panels/tool_names.h"

#include "app/panels/tool_panel.h"

namespace pict {

std::string_view ToolName(ToolId tool) {
  switch (tool) {
    case ToolId::SelectRect:
      return "Select";
    case ToolId::Line:
      return "Line";
    case ToolId::Picker:
      return "Pick Color";
    case ToolId::Fill:
      return "Fill With Color";
    case ToolId::Curve:
      return "Curve";
    case ToolId::Ellipse:
      return "Ellipse";
    case ToolId::Rectangle:
      return "Rectangle";
    case ToolId::HotSpot:
      return "Hot Spot";
    case ToolId::Brush:
      return "Brush";
    case ToolId::Spray:
      return "Spray Can";
    case ToolId::SelectFreeForm:
      return "Free-Form Select";
    case ToolId::Text:
      return "Text";
    case ToolId::RedEye:
      return "Red-Eye Removal";
    case ToolId::Eraser:
      return "Eraser";
    case ToolId::Polygon:
      return "Polygon";
    case ToolId::RoundedRectangle:
      return "Rounded Rectangle";
  }
  return {};
}

std::string OptionCellTip(OptionPanel panel, uint32_t id) {
  const std::string n = std::to_string(id);
  switch (panel) {
    case OptionPanel::PasteMode:
      return id == 0 ? "Paste opaque" : "Paste transparent";
    case OptionPanel::LineWidth:
      return "Line width " + n;
    case OptionPanel::FillStyle:
      switch (static_cast<FillStyle>(id)) {
        case FillStyle::None:
          return "No fill";
        case FillStyle::Same:
          return "Fill with the same colour";
        case FillStyle::Other:
          return "Fill with the other colour";
      }
      return {};
    case OptionPanel::Brush: {
      // The cells' rows: the five squares, then the four backslash and the four slash sizes.
      ToolState s;
      SetBrushFromCell(s, id);
      const char* shape = s.brushShape == BrushShape::Square      ? "Square brush "
                          : s.brushShape == BrushShape::Backslash ? "Backslash brush "
                                                                  : "Slash brush ";
      return shape + std::to_string(s.brushSize);
    }
    case OptionPanel::Spray:
      return id == 0 ? "Wide spray" : id == 4 ? "Medium spray" : "Narrow spray";
    case OptionPanel::Eraser:
      return "Eraser size " + n;
  }
  return {};
}

}  // namespace pict
