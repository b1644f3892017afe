#include "tools/line_tool.h"

#include "raster/thick_line.h"

namespace pict {
namespace {

auto LineFigure(ToolEnvironment& env) {
  const PixelPoint a = env.drag().start, b = env.drag().current;
  const PixelWord colour = env.dragColor();
  const int32_t width = static_cast<int32_t>(env.state().lineWidth);
  return [=](Bitmap32& surface, TouchedSpans* spans) {
    return DrawThickLine(surface, a, b, colour, width, spans);
  };
}

}  // namespace

void LineTool::begin(ToolEnvironment& env, PixelPoint at) {
  BeginTwoPointShape(env, at);
}

void LineTool::step(ToolEnvironment& env, PixelPoint at) {
  MoveTwoPointShape(env, at);
  preview_.show(env, LineFigure(env));
}

void LineTool::finish(ToolEnvironment& env) {
  preview_.commit(env, LineFigure(env));
}

void LineTool::abandon(ToolEnvironment& env) {
  preview_.hide(env);
}

}  // namespace pict
