#pragma once
// The brush: its footprint swept along the pointer's path in the button's colour. While the
// pointer hovers, the view shows the footprint in black where the brush would paint, and the
// surface stays clean. During a stroke each move paints the new segment and a black tip marker
// on the surface; the release replays the whole stroke from its points on a new history state
// (see stroke_record.h).

#include "raster/brush.h"
#include "tools/drag_tool.h"
#include "tools/stroke_record.h"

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

  // Paints the stroke's segments from point `fromPoint` on in the button's colour.
  PixelRect paintStroke(ToolEnvironment& env, size_t fromPoint) const;

  StrokeRecord stroke_;
};

}  // namespace pict
