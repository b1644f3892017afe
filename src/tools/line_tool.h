#pragma once
// The line: a drag from the press point to the pointer, drawn with the pen width in the colour
// of the button that began it; a click leaves one pen square.

#include "tools/drag_tool.h"
#include "tools/shape_preview.h"

namespace pict {

class LineTool final : public DragTool {
 public:
  LineTool() : DragTool(true) {}

 private:
  void begin(ToolEnvironment& env, PixelPoint at) override;
  void step(ToolEnvironment& env, PixelPoint at) override;
  void finish(ToolEnvironment& env) override;
  void abandon(ToolEnvironment& env) override;

  ShapePreview preview_;
};

}  // namespace pict
