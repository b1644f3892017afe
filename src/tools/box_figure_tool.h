#pragma once
// The ellipse, the rectangle and the rounded rectangle: a drag between two corner pixels, both
// inside the box, drawn with a pen of the line width in the button's colour and, by the fill
// style, no brush, the button's own colour or the other button's. Shift makes the box a square.

#include <optional>

#include "raster/shapes.h"
#include "tools/two_point_shape_tool.h"

namespace pict {

enum class BoxFigure { Ellipse, Rectangle, RoundedRectangle };

// The brush inside the figure: FillSame paints the button's colour, FillOther the other one's.
std::optional<PixelWord> FigureBrush(FillStyle style, DragState drag, PixelWord foreground,
                                     PixelWord background);
// The filled figures' style for the drag under way: a pen of the line width in the button's
// colour and the fill style's brush.
ShapeStyle FigureStyle(ToolEnvironment& env);

class BoxFigureTool final : public TwoPointShapeTool {
 public:
  explicit BoxFigureTool(BoxFigure figure) : figure_(figure) {}

 private:
  PixelRect draw(ToolEnvironment& env, Bitmap32& surface, TouchedSpans* spans) override;
  PixelPoint constrained(PixelPoint from, PixelPoint to) const override;

  BoxFigure figure_;
};

}  // namespace pict
