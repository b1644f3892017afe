/*
 * Paints a stroke twice. Each step that advances sweeps just the newest segment onto the surface
 * and draws the black marker over it; finish then puts the surface back and sweeps the recorded
 * points from the first, so the marker stays out of the commit. StrokeRecord holds the points
 * between calls.
 */
#include "tools/brush_tool.h"

namespace pict {
namespace {

constexpr PixelWord kMarkerColour = 0x00000000;  // black, whatever the colours

Brush BrushOf(const ToolState& s) {
  return {s.brushShape, static_cast<int32_t>(s.brushSize)};
}

}  // namespace

void BrushTool::hover(ToolEnvironment& env, PixelPoint at) {
  stroke_.showHover(env,
                    DrawBrushFootprint(env.surface(), at, BrushOf(env.state()), kMarkerColour));
}

void BrushTool::begin(ToolEnvironment& env, PixelPoint at) {
  stroke_.start(env, at);
}

PixelRect BrushTool::paintStroke(ToolEnvironment& env, size_t fromPoint) const {
  Bitmap32& surface = env.surface();
  const Brush brush = BrushOf(env.state());
  const PixelWord colour = env.dragColor();
  return stroke_.sweep(fromPoint, [&](PixelPoint a, PixelPoint b) {
    return DrawBrushSegment(surface, a, b, brush, colour);
  });
}

void BrushTool::step(ToolEnvironment& env, PixelPoint at) {
  if (!stroke_.advance(env, at)) return;
  // The newest segment joins the last two points: with five recorded, the sweep starts at index 3.
  // At least two must exist, since the subtraction is unsigned.
  const PixelRect segment = paintStroke(env, stroke_.points().size() - 2);
  const PixelRect tip = DrawBrushFootprint(env.surface(), at, BrushOf(env.state()), kMarkerColour);
  stroke_.wrote(segment.united(tip));
  env.refreshZoomedView(segment.united(tip));
}

void BrushTool::finish(ToolEnvironment& env) {
  stroke_.putBackForReplay(env);
  // The replay is an argument, so it paints after the put-back and before commit's own body runs.
  stroke_.commit(env, paintStroke(env, 0));
}

void BrushTool::abandon(ToolEnvironment& env) {
  stroke_.abandon(env);
}

}  // namespace pict
