/*
 * Keeps the drag's two points in the shared DragRecord and has draw() paint between them, for the
 * preview and for the commit alike.
 */
#include "tools/two_point_shape_tool.h"

namespace pict {

void TwoPointShapeTool::begin(ToolEnvironment& env, PixelPoint at) {
  env.drag().start = env.drag().current = at;
  env.setStatusText(kPointerStatusPart, PointText(at));
}

void TwoPointShapeTool::step(ToolEnvironment& env, PixelPoint at) {
  // Shift is read anew on each move. The constrained point is what gets stored, so finish()
  // commits the figure last previewed.
  const PixelPoint to = shiftDown() ? constrained(env.drag().start, at) : at;
  env.drag().current = to;
  env.setStatusText(kExtentStatusPart, ExtentText(env.drag().start, to));
  preview_.show(env,
                [&](Bitmap32& surface, TouchedSpans* spans) { return draw(env, surface, spans); });
}

void TwoPointShapeTool::finish(ToolEnvironment& env) {
  preview_.commit(
      env, [&](Bitmap32& surface, TouchedSpans* spans) { return draw(env, surface, spans); });
}

void TwoPointShapeTool::abandon(ToolEnvironment& env) {
  preview_.hide(env);
}

}  // namespace pict
