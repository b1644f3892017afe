#pragma once
// The eraser: a square of 4, 6, 8 or 10 pixels swept along the pointer's path. The left button
// paints the background colour, so with a transparent background it erases to transparency;
// the right button is the colour eraser, which turns only pixels of the foreground colour into
// the background colour. Its drag runs as the brush's does: while hovering the view shows the
// square's outline in black, each move erases the new segment on the surface with the outline
// at its tip, and the release replays the whole stroke from its points on a new history state
// (see stroke_record.h).

#include <optional>
#include <vector>

#include "tools/drag_tool.h"
#include "tools/stroke_record.h"

namespace pict {

class EraserTool final : public DragTool {
 public:
  EraserTool() : DragTool(false) {}

 private:
  void begin(ToolEnvironment& env, PixelPoint at) override;
  void step(ToolEnvironment& env, PixelPoint at) override;
  void finish(ToolEnvironment& env) override;
  void abandon(ToolEnvironment& env) override;
  void hover(ToolEnvironment& env, PixelPoint at) override;

  // What the stroke replaces: every pixel for the left button, the foreground's for the right.
  std::optional<PixelWord> erasedColour(ToolEnvironment& env) const;
  PixelRect eraseStroke(ToolEnvironment& env, size_t fromPoint) const;
  void showTip(ToolEnvironment& env, PixelPoint at);
  void hideTip(ToolEnvironment& env);

  StrokeRecord stroke_;
  // The tip's outline covers pixels the next segment may need to read (the colour eraser
  // tests each one), so they are kept and put back before the stroke goes on.
  PixelRect tip_;
  std::vector<PixelWord> underTip_;
};

}  // namespace pict
