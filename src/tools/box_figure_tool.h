#pragma once
// The ellipse and the rectangle: a drag between two corner pixels, both inside the box, drawn
// with a pen of the line width in the button's colour and, by the fill style, no brush, the
// button's own colour or the other button's.

#include <optional>

#include "raster/shapes.h"
#include "tools/drag_tool.h"
#include "tools/shape_preview.h"

namespace pict {

enum class BoxFigure { Ellipse, Rectangle };

// The brush inside the figure: FillSame paints the button's colour, FillOther the other one's.
std::optional<PixelWord> FigureBrush(FillStyle style, DragState drag, PixelWord foreground,
                                     PixelWord background);

class BoxFigureTool final : public DragTool {
 public:
  explicit BoxFigureTool(BoxFigure figure) : DragTool(true), figure_(figure) {}

 private:
  void begin(ToolEnvironment& env, PixelPoint at) override;
  void step(ToolEnvironment& env, PixelPoint at) override;
  void finish(ToolEnvironment& env) override;
  void abandon(ToolEnvironment& env) override;

  BoxFigure figure_;
  ShapePreview preview_;
};

}  // namespace pict
