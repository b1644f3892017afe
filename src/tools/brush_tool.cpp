#include "tools/brush_tool.h"

#include <vector>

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

void BrushTool::step(ToolEnvironment& env, PixelPoint at) {
  if (!stroke_.advance(env, at)) return;
  const PixelPoint from = stroke_.points().end()[-2];
  const Brush brush = BrushOf(env.state());
  const PixelRect segment = DrawBrushSegment(env.surface(), from, at, brush, env.dragColor());
  const PixelRect tip = DrawBrushFootprint(env.surface(), at, brush, kMarkerColour);
  stroke_.wrote(segment.united(tip));
  env.refreshZoomedView(segment.united(tip));
}

void BrushTool::finish(ToolEnvironment& env) {
  stroke_.putBackForReplay(env);
  Bitmap32& surface = env.surface();
  const Brush brush = BrushOf(env.state());
  const PixelWord colour = env.dragColor();
  const std::vector<PixelPoint>& points = stroke_.points();
  PixelRect painted;
  for (size_t i = 0; i + 1 < points.size(); ++i)
    painted = painted.united(DrawBrushSegment(surface, points[i], points[i + 1], brush, colour));
  stroke_.commit(env, painted);
}

void BrushTool::abandon(ToolEnvironment& env) {
  stroke_.abandon(env);
}

}  // namespace pict
