#pragma once
// The curve: one cubic segment built by three press-drag-release gestures. The first drags the
// end point from P0 (a straight segment), the second bends the curve with both control points
// together, the third moves the second control point alone, and its release commits. Shift
// keeps the first gesture's segment to multiples of 45 degrees. The
// points and the gesture count live in the drag record, so they survive a change of tool and a
// cancel; each gesture draws in its own button's colour.

#include "tools/drag_tool.h"
#include "tools/shape_preview.h"

namespace pict {

class CurveTool final : public DragTool {
 public:
  CurveTool() : DragTool(true) {}

 private:
  void begin(ToolEnvironment& env, PixelPoint at) override;
  void step(ToolEnvironment& env, PixelPoint at) override;
  void finish(ToolEnvironment& env) override;
  void abandon(ToolEnvironment& env) override;

  ShapePreview preview_;
};

}  // namespace pict
