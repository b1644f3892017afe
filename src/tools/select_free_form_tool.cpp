/*
 * Records the pointer's path from press to release, drawing each new segment on the surface as it
 * arrives and growing `traced_` to cover it. Release puts that area back, then hands the closed
 * outline and its bounds to the lift; cancel only puts it back. `tracing_` gates both, so events
 * outside a trace draw and lift nothing.
 */
#include "tools/select_free_form_tool.h"

#include <algorithm>
#include <string>

#include "raster/canvas_line.h"
#include "tools/status_text.h"

namespace pict {
// Needs at least one point. A coordinate outside the image is skipped, not clamped: with width
// 100, x values 10, 120, 50 give left 10 and right 51.
PixelRect FreeFormBounds(const std::vector<PixelPoint>& points, int32_t width, int32_t height) {
  int32_t left = points.front().x, right = left;
  int32_t top = points.front().y, bottom = top;
  for (const PixelPoint& p : points) {
    if (p.x >= 0 && p.x < width) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
    }
    if (p.y >= 0 && p.y < height) {
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
  }
  return {left, top, right + 1, bottom + 1};
}

void FreeFormSelectTool::press(ToolEnvironment& env, const PointerEvent& e) {
  if (e.button == MouseButton::Right) {
    if (tracing_) cancel(env);
    return;
  }
  if (e.button != MouseButton::Left || tracing_) return;
  points_.assign(1, {e.x, e.y});
  traced_ = {};
  tracing_ = true;
  env.setCapture(true);
  env.setStatusText(kPointerStatusPart, PointText(points_.front()));
}

void FreeFormSelectTool::move(ToolEnvironment& env, const PointerEvent& e) {
  if (!tracing_) return;
  const PixelPoint q{e.x, e.y};
  env.setStatusText(kPointerStatusPart, PointText(q));
  // A repeated position adds neither point nor segment. `back()` is valid because a press stores
  // the first point before `tracing_` is set.
  if (q == points_.back()) return;
  const PixelPoint from = points_.back();
  points_.push_back(q);
  // Read from the committed pixels, so the trace stays visible where it crosses itself.
  Bitmap32& s = env.surface();
  const Bitmap32& image = env.committed();
  const PixelRect line = TraceCanvasLine(s.width, s.height, from, q, [&](int32_t x, int32_t y) {
    s.at(x, y) = FreeFormTraceColour(image.at(x, y));
  });
  traced_ = traced_.united(line);
  env.refreshZoomedView(line);
}

void FreeFormSelectTool::release(ToolEnvironment& env, const PointerEvent& e) {
  if (e.button != MouseButton::Left) return;
  env.setCapture(false);
  if (!tracing_) return;
  tracing_ = false;
  std::vector<PixelPoint> outline = std::move(points_);
  points_.clear();
  const PixelRect bounds = FreeFormBounds(outline, env.imageWidth(), env.imageHeight());
  outline.push_back(outline.front());  // closed where it began
  // The trace leaves the surface before the lift, and the view is refreshed once after both.
  env.restoreSurface(traced_);
  env.liftSelection(bounds, LiftSource::FreeForm, outline);
  env.refreshZoomedView(traced_);
}

void FreeFormSelectTool::cancel(ToolEnvironment& env) {
  // `traced_` keeps its value after a release, so it is restored only while a trace is under way.
  if (tracing_) {
    env.restoreSurface(traced_);
    env.refreshZoomedView(traced_);
  }
  tracing_ = false;
  points_.clear();
  env.setCapture(false);
}

}  // namespace pict
