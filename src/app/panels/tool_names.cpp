/*
 * Gives the translated names of the tools and the tips of the option cells. What a cell's id means
 * depends on its panel: a mode, a fill style, a size or a cell number, so OptionCellTip picks the
 * panel first and then reads the id accordingly.
 */
#include "app/panels/tool_names.h"

#include "app/panels/tool_panel.h"
#include "core/translation.h"

namespace pict {

// The returned view does not own its text, so it is valid only as long as the string that Tr
// supplies.
std::string_view ToolName(ToolId tool) {
  switch (tool) {
    case ToolId::SelectRect:
      return Tr("Tool", "Select");
    case ToolId::Line:
      return Tr("Tool", "Line");
    case ToolId::Picker:
      return Tr("Tool", "Pick Color");
    case ToolId::Fill:
      return Tr("Tool", "Fill With Color");
    case ToolId::Curve:
      return Tr("Tool", "Curve");
    case ToolId::Ellipse:
      return Tr("Tool", "Ellipse");
    case ToolId::Rectangle:
      return Tr("Tool", "Rectangle");
    case ToolId::HotSpot:
      return Tr("Tool", "Hot Spot");
    case ToolId::Brush:
      return Tr("Tool", "Brush");
    case ToolId::Spray:
      return Tr("Tool", "Spray Can");
    case ToolId::SelectFreeForm:
      return Tr("Tool", "Free-Form Select");
    case ToolId::Text:
      return Tr("Tool", "Text");
    case ToolId::RedEye:
      return Tr("Tool", "Red-Eye Removal");
    case ToolId::Eraser:
      return Tr("Tool", "Eraser");
    case ToolId::Polygon:
      return Tr("Tool", "Polygon");
    case ToolId::RoundedRectangle:
      return Tr("Tool", "Rounded Rectangle");
  }
  // Reached only by a value outside the enumerators listed above, which gets an empty name.
  return {};
}

std::string OptionCellTip(OptionPanel panel, uint32_t id) {
  const std::string n = std::to_string(id);
  switch (panel) {
    case OptionPanel::PasteMode:
      return id == 0 ? Tr("Tool", "Paste opaque") : Tr("Tool", "Paste transparent");
    case OptionPanel::LineWidth:
      // The number goes in after translation, so the translated text decides where it stands.
      return Substitute(Tr("Tool", "Line width %1"), {n});
    case OptionPanel::FillStyle:
      switch (static_cast<FillStyle>(id)) {
        case FillStyle::None:
          return Tr("Tool", "No fill");
        case FillStyle::Same:
          return Tr("Tool", "Fill with the same colour");
        case FillStyle::Other:
          return Tr("Tool", "Fill with the other colour");
      }
      return {};
    case OptionPanel::Brush: {
      // The cells' rows: the five squares, then the four backslash and the four slash sizes.
      ToolState s;
      SetBrushFromCell(s, id);
      const char* shape = s.brushShape == BrushShape::Square      ? Tr("Tool", "Square brush %1")
                          : s.brushShape == BrushShape::Backslash ? Tr("Tool", "Backslash brush %1")
                                                                  : Tr("Tool", "Slash brush %1");
      return Substitute(shape, {std::to_string(s.brushSize)});
    }
    case OptionPanel::Spray:
      // The id is the spray size, where 0 stands for the widest cloud; an id other than 0 or 4
      // reads as narrow, just as SampleDotCount gives it the fewest dots.
      return id == 0   ? Tr("Tool", "Wide spray")
             : id == 4 ? Tr("Tool", "Medium spray")
                       : Tr("Tool", "Narrow spray");
    case OptionPanel::Eraser:
      // Here the id is the eraser's side in pixels, so it is shown as it is.
      return Substitute(Tr("Tool", "Eraser size %1"), {n});
  }
  return {};
}

}  // namespace pict
