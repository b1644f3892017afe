#pragma once
// The shapes drawn between the press point and the pointer (the line, the ellipse and the
// rectangle): the press fixes both points, every move previews the figure and shows its extent,
// the release commits it as one history step.

#include "tools/drag_tool.h"
#include "tools/shape_preview.h"

namespace pict {

class TwoPointShapeTool : public DragTool {
 protected:
  TwoPointShapeTool() : DragTool(true) {}

  // Paints the figure from drag().start to drag().current on `surface`, logging its spans
  // when asked to, and returns what it touched.
  virtual PixelRect draw(ToolEnvironment& env, Bitmap32& surface, TouchedSpans* spans) = 0;
  // Where a held Shift moves the pointer, seen from the press point.
  virtual PixelPoint constrained(PixelPoint from, PixelPoint to) const = 0;

 private:
  void begin(ToolEnvironment& env, PixelPoint at) final;
  void step(ToolEnvironment& env, PixelPoint at) final;
  void finish(ToolEnvironment& env) final;
  void abandon(ToolEnvironment& env) final;

  ShapePreview preview_;
};

}  // namespace pict
