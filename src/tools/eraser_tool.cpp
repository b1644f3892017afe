#include "tools/eraser_tool.h"

#include <algorithm>

#include "raster/eraser_stroke.h"

namespace pict {
namespace {

constexpr PixelWord kMarkerColour = 0x00000000;  // black, whatever the colours
// The stroke's list starts at the size of a long stroke and grows past it when needed.
constexpr size_t kStrokeCapacity = 32768;

int32_t SizeOf(ToolEnvironment& env) {
  return static_cast<int32_t>(env.state().eraserSize);
}

}  // namespace

std::optional<PixelWord> EraserTool::erasedColour(ToolEnvironment& env) const {
  if (env.drag().state == DragState::Right) return env.foreground();
  return std::nullopt;
}

PixelRect EraserTool::eraseStroke(ToolEnvironment& env, size_t fromPoint) const {
  const std::optional<PixelWord> only = erasedColour(env);
  PixelRect erased;
  for (size_t i = fromPoint; i + 1 < points_.size(); ++i)
    erased = erased.united(EraseSegment(env.surface(), points_[i], points_[i + 1], SizeOf(env),
                                        env.background(), only));
  return erased;
}

void EraserTool::hover(ToolEnvironment& env, PixelPoint at) {
  const PixelRect r = DrawEraserOutline(env.surface(), at, SizeOf(env), kMarkerColour);
  env.refreshZoomedView(hoverShown_.united(r));
  env.restoreSurface(r);
  hoverShown_ = r;
}

void EraserTool::showTip(ToolEnvironment& env, PixelPoint at) {
  Bitmap32& surface = env.surface();
  tip_ = EraserSquare(at, SizeOf(env)).intersected({0, 0, surface.width, surface.height});
  underTip_.clear();
  for (int32_t y = tip_.top; y < tip_.bottom; ++y) {
    const auto row = surface.row(y);
    underTip_.insert(underTip_.end(), row.begin() + tip_.left, row.begin() + tip_.right);
  }
  DrawEraserOutline(surface, at, SizeOf(env), kMarkerColour);
}

void EraserTool::hideTip(ToolEnvironment& env) {
  Bitmap32& surface = env.surface();
  auto kept = underTip_.begin();
  for (int32_t y = tip_.top; y < tip_.bottom; ++y, kept += tip_.width())
    std::copy(kept, kept + tip_.width(), surface.row(y).begin() + tip_.left);
  tip_ = {};
  underTip_.clear();
}

void EraserTool::begin(ToolEnvironment& env, PixelPoint at) {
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

void EraserTool::step(ToolEnvironment& env, PixelPoint at) {
  env.setStatusText(kPointerStatusPart, PointText(at));
  if (at == points_.back()) return;
  const PixelRect oldTip = tip_;
  hideTip(env);
  points_.push_back(at);
  const PixelRect segment = eraseStroke(env, points_.size() - 2);
  showTip(env, at);
  stroke_ = stroke_.united(segment).united(tip_);
  env.refreshZoomedView(segment.united(tip_).united(oldTip));
}

void EraserTool::finish(ToolEnvironment& env) {
  hideTip(env);
  env.restoreSurface(stroke_);
  env.commitEdit();
  const PixelRect erased = eraseStroke(env, 0);
  env.refreshZoomedView(stroke_.united(erased));
  env.commitSurface(erased);
  points_ = {};
  stroke_ = {};
}

void EraserTool::abandon(ToolEnvironment& env) {
  hideTip(env);
  env.restoreSurface(stroke_);
  env.refreshZoomedView(stroke_);
  points_ = {};
  stroke_ = {};
}

}  // namespace pict
