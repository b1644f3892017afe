/*
 * Turns the current drag and the tool settings into one box figure: the drag's two ends give the
 * box, the settings and mouse button give pen and brush, and figure_ picks the drawing function.
 */
#include "tools/box_figure_tool.h"

#include "tools/shift_constraint.h"

namespace pict {

// Any state but Right counts as left; a right drag swaps the colours, so Other then gives the
// foreground.
std::optional<PixelWord> FigureBrush(FillStyle style, DragState drag, PixelWord foreground,
                                     PixelWord background) {
  const bool left = drag != DragState::Right;
  switch (style) {
    case FillStyle::None:
      return std::nullopt;
    case FillStyle::Same:
      return left ? foreground : background;
    case FillStyle::Other:
      return left ? background : foreground;
  }
  return std::nullopt;
}

ShapeStyle FigureStyle(ToolEnvironment& env) {
  ShapeStyle style;
  style.penColour = env.dragColor();
  style.penWidth = static_cast<int32_t>(env.state().lineWidth);
  style.brushColour =
      FigureBrush(env.state().fillStyle, env.drag().state, env.foreground(), env.background());
  return style;
}

PixelRect BoxFigureTool::draw(ToolEnvironment& env, Bitmap32& surface, TouchedSpans* spans) {
  // The ends may come in any order: (5,2) to (3,7) gives columns 3 to 5 and rows 2 to 7. The
  // square constraint is not applied here.
  const PixelRect box = BoxFromCorners(env.drag().start, env.drag().current);
  const ShapeStyle style = FigureStyle(env);
  switch (figure_) {
    case BoxFigure::Ellipse:
      return DrawEllipse(surface, box, style, spans);
    case BoxFigure::Rectangle:
      return DrawRectangle(surface, box, style, spans);
    case BoxFigure::RoundedRectangle:
      return DrawRoundedRectangle(surface, box, style, spans);
  }
  return {};
}

PixelPoint BoxFigureTool::constrained(PixelPoint from, PixelPoint to) const {
  return ConstrainToSquare(from, to);
}

}  // namespace pict
