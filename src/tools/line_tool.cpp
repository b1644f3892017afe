/*
 * Draws a pen-width line between the drag record's start and current pixels, and supplies the
 * 45-degree snap as the shape's constraint.
 */
#include "tools/line_tool.h"

#include "raster/thick_line.h"
#include "tools/shift_constraint.h"

namespace pict {

PixelRect LineTool::draw(ToolEnvironment& env, Bitmap32& surface, TouchedSpans* spans) {
  return DrawThickLine(surface, env.drag().start, env.drag().current, env.dragColor(),
                       static_cast<int32_t>(env.state().lineWidth), spans);
}

PixelPoint LineTool::constrained(PixelPoint from, PixelPoint to) const {
  return ConstrainTo45Degrees(from, to);
}

}  // namespace pict
