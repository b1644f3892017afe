#include "tools/brush_tool.h"

namespace pict {
namespace {

constexpr PixelWord kMarkerColour = 0x00000000;  // black, whatever the colours
// The stroke's list starts at the size of a long stroke and grows past it when needed.
constexpr size_t kStrokeCapacity = 32768;

Brush BrushOf(const ToolState& s) {
  return {s.brushShape, static_cast<int32_t>(s.brushSize)};
}

}  // namespace

void BrushTool::hover(ToolEnvironment& env, PixelPoint at) {
  const PixelRect r = DrawBrushFootprint(env.surface(), at, BrushOf(env.state()), kMarkerColour);
  env.refreshZoomedView(hoverShown_.united(r));
  env.restoreSurface(r);
  hoverShown_ = r;
}

void BrushTool::begin(ToolEnvironment& env, PixelPoint at) {
  // The hover marker is already off the surface; the view shows it until the stroke covers it
  // or the release's refresh does.
  points_.clear();
  points_.reserve(kStrokeCapacity);
  points_.push_back(at);
  points_.push_back(at);
  stroke_ = hoverShown_;
  hoverShown_ = {};
  env.setStatusText(kPointerStatusPart, PointText(at));
}

void BrushTool::step(ToolEnvironment& env, PixelPoint at) {
  env.setStatusText(kPointerStatusPart, PointText(at));
  if (at == points_.back()) return;
  const PixelPoint from = points_.back();
  points_.push_back(at);
  const Brush brush = BrushOf(env.state());
  const PixelRect segment = DrawBrushSegment(env.surface(), from, at, brush, env.dragColor());
  const PixelRect tip = DrawBrushFootprint(env.surface(), at, brush, kMarkerColour);
  stroke_ = stroke_.united(segment).united(tip);
  env.refreshZoomedView(segment.united(tip));
}

void BrushTool::finish(ToolEnvironment& env) {
  env.restoreSurface(stroke_);
  env.commitEdit();
  Bitmap32& surface = env.surface();
  const Brush brush = BrushOf(env.state());
  const PixelWord colour = env.dragColor();
  PixelRect painted;
  for (size_t i = 0; i + 1 < points_.size(); ++i)
    painted = painted.united(DrawBrushSegment(surface, points_[i], points_[i + 1], brush, colour));
  env.refreshZoomedView(stroke_.united(painted));
  env.commitSurface(painted);
  points_ = {};
  stroke_ = {};
}

void BrushTool::abandon(ToolEnvironment& env) {
  env.restoreSurface(stroke_);
  env.refreshZoomedView(stroke_);
  points_ = {};
  stroke_ = {};
}

}  // namespace pict
