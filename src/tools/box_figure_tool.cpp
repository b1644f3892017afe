#include "tools/box_figure_tool.h"

namespace pict {
namespace {

auto Figure(ToolEnvironment& env, BoxFigure figure) {
  const PixelRect box = BoxFromCorners(env.drag().start, env.drag().current);
  ShapeStyle style;
  style.penColour = env.dragColor();
  style.penWidth = static_cast<int32_t>(env.state().lineWidth);
  style.brushColour =
      FigureBrush(env.state().fillStyle, env.drag().state, env.foreground(), env.background());
  return [=](Bitmap32& surface, TouchedSpans* spans) {
    return figure == BoxFigure::Ellipse ? DrawEllipse(surface, box, style, spans)
                                        : DrawRectangle(surface, box, style, spans);
  };
}

}  // namespace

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

void BoxFigureTool::begin(ToolEnvironment& env, PixelPoint at) {
  BeginTwoPointShape(env, at);
}

void BoxFigureTool::step(ToolEnvironment& env, PixelPoint at) {
  MoveTwoPointShape(env, at);
  preview_.show(env, Figure(env, figure_));
}

void BoxFigureTool::finish(ToolEnvironment& env) {
  preview_.commit(env, Figure(env, figure_));
}

void BoxFigureTool::abandon(ToolEnvironment& env) {
  preview_.hide(env);
}

}  // namespace pict
