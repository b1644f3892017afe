#include "tools/rubber_band_tool.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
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

// Two edges on one row or one column that overlap or touch, as one.
std::optional<PixelRect> Joined(const PixelRect& a, const PixelRect& b) {
  const bool sameRow = a.top == b.top && a.bottom == b.bottom;
  const bool sameColumn = a.left == b.left && a.right == b.right;
  if ((sameRow && a.left <= b.right && b.left <= a.right) ||
      (sameColumn && a.top <= b.bottom && b.top <= a.bottom))
    return a.united(b);
  return std::nullopt;
}

// The stretches of the view a change of the band re-renders, each once: the edges through the
// fixed corner mostly lie on their old selves, and a thin band's edges lie on each other.
class EdgeRefresh {
 public:
  void add(const PixelRect& edge) {
    PixelRect grown = edge;
    // A joined edge may now reach one it missed before: join until nothing more joins.
    for (size_t i = 0; i < count_;) {
      if (const std::optional<PixelRect> joined = Joined(edges_[i], grown)) {
        grown = *joined;
        edges_[i] = edges_[--count_];
        i = 0;
      } else {
        ++i;
      }
    }
    edges_[count_++] = grown;
  }
  void refresh(ToolEnvironment& env) const {
    for (size_t i = 0; i < count_; ++i) env.refreshZoomedView(edges_[i]);
  }

 private:
  std::array<PixelRect, 8> edges_{};
  size_t count_ = 0;
};

// The corner of the largest square from `start` towards `to` whose side is at most the
// pointer's larger offset and which stays inside the image.
PixelPoint SquareCorner(PixelPoint start, PixelPoint to, int32_t width, int32_t height) {
  const int64_t dx = int64_t{to.x} - start.x, dy = int64_t{to.y} - start.y;
  const int64_t roomX = dx < 0 ? start.x : width - 1 - start.x;
  const int64_t roomY = dy < 0 ? start.y : height - 1 - start.y;
  const int64_t side = std::min({std::max(std::abs(dx), std::abs(dy)), roomX, roomY});
  return {static_cast<int32_t>(start.x + (dx < 0 ? -side : side)),
          static_cast<int32_t>(start.y + (dy < 0 ? -side : side))};
}

}  // namespace

void RubberBandTool::erase(ToolEnvironment& env) {
  EdgeRefresh changed;
  for (const PixelRect& edge : Edges(rect_)) {
    env.restoreSurface(edge);
    changed.add(edge);
  }
  changed.refresh(env);
}

void RubberBandTool::show(ToolEnvironment& env, const PixelRect& next) {
  EdgeRefresh changed;
  if (shown_)
    for (const PixelRect& edge : Edges(rect_)) {
      env.restoreSurface(edge);
      changed.add(edge);
    }
  rect_ = next;
  shown_ = true;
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
  for (const PixelRect& edge : Edges(rect_)) changed.add(edge);
  changed.refresh(env);
}

void RubberBandTool::press(ToolEnvironment& env, const PointerEvent& e) {
  if (e.button == MouseButton::Right) {
    cancel(env);
    env.setStatusText(kExtentStatusPart, "");
    return;
  }
  if (e.button != MouseButton::Left) return;
  start_ = {e.x, e.y};
  env.setStatusText(kPointerStatusPart, PointText({e.x, e.y}));
  env.setCapture(true);
  dragging_ = true;
  move(env, e);
}

void RubberBandTool::move(ToolEnvironment& env, const PointerEvent& e) {
  if (!dragging_) return;
  const int32_t sx = std::clamp(start_.x, 0, env.imageWidth() - 1);
  const int32_t sy = std::clamp(start_.y, 0, env.imageHeight() - 1);
  int32_t x = std::clamp(e.x, 0, env.imageWidth() - 1);
  int32_t y = std::clamp(e.y, 0, env.imageHeight() - 1);
  if (e.modifiers & kShiftDown) {
    const PixelPoint corner =
        SquareCorner({sx, sy}, {e.x, e.y}, env.imageWidth(), env.imageHeight());
    x = corner.x;
    y = corner.y;
  }
  const PixelRect next{std::min(sx, x), std::min(sy, y), std::max(sx, x) + 1, std::max(sy, y) + 1};
  env.setStatusText(kExtentStatusPart,
                    std::to_string(next.width()) + " x " + std::to_string(next.height()));
  show(env, next);
}

void RubberBandTool::release(ToolEnvironment& env, const PointerEvent& e) {
  if (e.button != MouseButton::Left) return;
  env.setCapture(false);
  if (!dragging_) return;
  erase(env);
  dragging_ = shown_ = false;
  if (rect_.width() <= 2 && rect_.height() <= 2) {
    env.setStatusText(kExtentStatusPart, "");
    return;
  }
  onRectangle(env, rect_);
}

void RubberBandTool::cancel(ToolEnvironment& env) {
  if (shown_) erase(env);
  dragging_ = shown_ = false;
  env.setCapture(false);
}

}  // namespace pict
