#pragma once
// The line: a drag from the press point to the pointer, drawn with the pen width in the colour
// of the button that began it; a click leaves one pen square. Shift keeps it to multiples of
// 45 degrees.

#include "tools/two_point_shape_tool.h"

namespace pict {

class LineTool final : public TwoPointShapeTool {
 private:
  PixelRect draw(ToolEnvironment& env, Bitmap32& surface, TouchedSpans* spans) override;
  PixelPoint constrained(PixelPoint from, PixelPoint to) const override;
};

}  // namespace pict
