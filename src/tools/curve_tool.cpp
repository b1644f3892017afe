/*
 * Builds a curve over three drags, using the count in the drag record to choose which control
 * points follow the pointer. begin advances the count and places the points, step moves them and
 * redraws the preview, and finish commits only when the count is back at 0.
 */
#include "tools/curve_tool.h"

#include "raster/bezier.h"
#include "tools/shift_constraint.h"

namespace pict {
namespace {

auto CurveFigure(ToolEnvironment& env) {
  const BezierPoints points = env.drag().curve;
  const PixelWord colour = env.dragColor();
  const int32_t width = static_cast<int32_t>(env.state().lineWidth);
  // Points, colour and width are captured by value, so the callable holds no reference to the drag
  // record.
  return [=](Bitmap32& surface, TouchedSpans* spans) {
    return DrawBezier(surface, points, colour, width, spans);
  };
}

}  // namespace

void CurveTool::begin(ToolEnvironment& env, PixelPoint at) {
  DragRecord& d = env.drag();
  auto& p = d.curve;
  switch (++d.curveClicks) {
    case 1:
      p = {at, at, at, at};
      break;
    case 2:
      p[1] = p[2] = at;
      break;
    // The third press raises the count to 3 and resets it at once, so step and finish see 0
    // throughout this gesture, and the next press starts a new curve at 1.
    default:
      p[2] = at;
      d.curveClicks = 0;
      break;
  }
  env.setStatusText(kPointerStatusPart, PointText(p[0]));
}

void CurveTool::step(ToolEnvironment& env, PixelPoint at) {
  DragRecord& d = env.drag();
  auto& p = d.curve;
  switch (d.curveClicks) {
    case 1:
      p[3] = shiftDown() ? ConstrainTo45Degrees(p[0], at) : at;
      break;
    case 2:
      p[1] = p[2] = at;
      break;
    default:
      p[2] = at;
      break;
  }
  env.setStatusText(kExtentStatusPart, ExtentText(p[0], d.curveClicks == 1 ? p[3] : at));
  preview_.show(env, CurveFigure(env));
}

void CurveTool::finish(ToolEnvironment& env) {
  // Between gestures the view keeps the last preview until the next gesture redraws it.
  if (env.drag().curveClicks == 0) preview_.commit(env, CurveFigure(env));
}

void CurveTool::abandon(ToolEnvironment& env) {
  preview_.hide(env);
}

}  // namespace pict
