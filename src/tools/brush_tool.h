#pragma once
// The brush: its footprint swept along the pointer's path in the button's colour. While the
// pointer hovers, the view shows the footprint in black where the brush would paint, and the
// surface stays clean. During a stroke each move paints the new segment and a black tip marker
// on the surface; the release replays the whole stroke from its points on a new history state.
// The point list grows as the stroke does, so a stroke of any length stays whole.

#include <vector>

#include "raster/brush.h"
#include "tools/drag_tool.h"

namespace pict {

class BrushTool final : public DragTool {
 public:
  BrushTool() : DragTool(false) {}

 private:
  void begin(ToolEnvironment& env, PixelPoint at) override;
  void step(ToolEnvironment& env, PixelPoint at) override;
  void finish(ToolEnvironment& env) override;
  void abandon(ToolEnvironment& env) override;
  void hover(ToolEnvironment& env, PixelPoint at) override;

  std::vector<PixelPoint> points_;  // the stroke: points 0 and 1 are both the press point
  PixelRect stroke_;                // what the stroke and its markers wrote on the surface
  PixelRect hoverShown_;            // the footprint the view shows while hovering
};

}  // namespace pict
