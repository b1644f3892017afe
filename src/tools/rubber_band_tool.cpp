#include "tools/rubber_band_tool.h"

#include <algorithm>
#include <array>
#include <string>

#include "tools/status_text.h"

namespace pict {
namespace {

// The four one-pixel edges of `r`: top, bottom, left, right.
std::array<PixelRect, 4> Edges(const PixelRect& r) {
  return {PixelRect{r.left, r.top, r.right, r.top + 1},
          PixelRect{r.left, r.bottom - 1, r.right, r.bottom},
          PixelRect{r.left, r.top, r.left + 1, r.bottom},
          PixelRect{r.right - 1, r.top, r.right, r.bottom}};
}

}  // namespace

void RubberBandTool::erase(ToolEnvironment& env) {
  for (const PixelRect& edge : Edges(rect_)) {
    env.RestoreSurface(edge);
    env.RefreshZoomedView(edge);
  }
}

void RubberBandTool::draw(ToolEnvironment& env) {
  Bitmap32& s = env.surface();
  for (int32_t x = rect_.left; x < rect_.right; ++x) {
    const PixelWord c = DashColour(x - rect_.left);
    s.at(x, rect_.top) = c;
    s.at(x, rect_.bottom - 1) = c;
  }
  for (int32_t y = rect_.top; y < rect_.bottom; ++y) {
    const PixelWord c = DashColour(y - rect_.top);
    s.at(rect_.left, y) = c;
    s.at(rect_.right - 1, y) = c;
  }
  for (const PixelRect& edge : Edges(rect_)) env.RefreshZoomedView(edge);
}

void RubberBandTool::press(ToolEnvironment& env, const PointerEvent& e) {
  if (e.button == MouseButton::Right) {
    cancel(env);
    env.setStatusText(kExtentStatusPart, "");
    return;
  }
  if (e.button != MouseButton::Left) return;
  if (dragging_) erase(env);
  start_ = {e.x, e.y};
  rect_ = {e.x, e.y, e.x + 1, e.y + 1};
  env.setStatusText(kPointerStatusPart, PointText({e.x, e.y}));
  env.setCapture(true);
  dragging_ = true;
  move(env, e);
}

void RubberBandTool::move(ToolEnvironment& env, const PointerEvent& e) {
  if (!dragging_) return;
  erase(env);
  const int32_t x = std::clamp(e.x, 0, env.imageWidth() - 1);
  const int32_t y = std::clamp(e.y, 0, env.imageHeight() - 1);
  const int32_t sx = std::clamp(start_.x, 0, env.imageWidth() - 1);
  const int32_t sy = std::clamp(start_.y, 0, env.imageHeight() - 1);
  rect_ = {std::min(sx, x), std::min(sy, y), std::max(sx, x) + 1, std::max(sy, y) + 1};
  env.setStatusText(kExtentStatusPart,
                    std::to_string(rect_.width()) + " x " + std::to_string(rect_.height()));
  draw(env);
}

void RubberBandTool::release(ToolEnvironment& env, const PointerEvent& e) {
  if (e.button != MouseButton::Left) return;
  env.setCapture(false);
  if (!dragging_) return;
  erase(env);
  dragging_ = false;
  if (rect_.width() <= 2 && rect_.height() <= 2) {
    env.setStatusText(kExtentStatusPart, "");
    return;
  }
  onRectangle(env, rect_);
}

void RubberBandTool::cancel(ToolEnvironment& env) {
  if (dragging_) erase(env);
  dragging_ = false;
  env.setCapture(false);
}

}  // namespace pict
