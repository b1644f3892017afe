#include "tools/polygon_tool.h"

#include <cstdlib>

#include "tools/box_figure_tool.h"
#include "tools/shift_constraint.h"
#include "tools/status_text.h"

namespace pict {
namespace {

// How near the first vertex, in canvas pixels each way, a press closes the polygon: a target
// of the same size on the screen at every zoom.
constexpr int32_t kCloseReach = 3;

}  // namespace

bool PolygonTool::onFirstVertex(ToolEnvironment& env, const PointerEvent& e) const {
  if (!closesOnFirstVertex_ || vertices_.size() < 2) return false;
  // The view may have been zoomed since the first press: its position scales with the zoom.
  const int32_t shift = env.zoomShift();
  auto rescaled = [&](int32_t v) {
    return shift >= firstShift_ ? v * (int32_t{1} << (shift - firstShift_))
                                : v >> (firstShift_ - shift);
  };
  return std::abs(e.canvasX - rescaled(firstCanvas_.x)) <= kCloseReach &&
         std::abs(e.canvasY - rescaled(firstCanvas_.y)) <= kCloseReach;
}

PixelPoint PolygonTool::placed(const PointerEvent& e) const {
  const PixelPoint at{e.x, e.y};
  return (e.modifiers & kShiftDown) ? ConstrainTo45Degrees(vertices_.back(), at) : at;
}

void PolygonTool::showPath(ToolEnvironment& env, PixelPoint pointer) {
  env.setStatusText(kExtentStatusPart, ExtentText(vertices_.back(), pointer));
  vertices_.push_back(pointer);
  const ShapeStyle s = FigureStyle(env);
  preview_.show(env, [&](Bitmap32& surface, TouchedSpans* spans) {
    return DrawPolygon(surface, vertices_, s, PolygonPath::Open, spans);
  });
  vertices_.pop_back();
}

void PolygonTool::press(ToolEnvironment& env, const PointerEvent& e) {
  if (e.button != MouseButton::Left && e.button != MouseButton::Right) return;
  const PixelPoint at{e.x, e.y};
  switch (phase_) {
    case Phase::Idle:
      button_ = e.button;
      env.drag().state = e.button == MouseButton::Right ? DragState::Right : DragState::Left;
      vertices_ = {at};
      firstCanvas_ = {e.canvasX, e.canvasY};
      firstShift_ = env.zoomShift();
      env.setStatusText(kPointerStatusPart, PointText(at));
      env.setCapture(true);
      phase_ = Phase::Placing;
      showPath(env, at);
      break;
    case Phase::Placing:
      cancel(env);  // the other button during a drag
      break;
    case Phase::Waiting:
      if (e.button != button_) {
        cancel(env);
      } else if (onFirstVertex(env, e) || at == vertices_.back()) {
        // A click on the first vertex, or the second press of a double click.
        close(env);
      } else {
        env.setCapture(true);
        phase_ = Phase::Placing;
        showPath(env, placed(e));
      }
      break;
  }
}

void PolygonTool::move(ToolEnvironment& env, const PointerEvent& e) {
  if (phase_ == Phase::Idle) return;
  if (phase_ == Phase::Waiting) env.setStatusText(kPointerStatusPart, PointText({e.x, e.y}));
  showPath(env, placed(e));
}

void PolygonTool::release(ToolEnvironment& env, const PointerEvent& e) {
  if (phase_ != Phase::Placing) {
    if (phase_ == Phase::Idle) env.setCapture(false);
    return;
  }
  if (e.button != button_) return;
  env.setCapture(false);
  const PixelPoint at = placed(e);
  // The first edge's release leaves it in place, even as a single point; a later vertex let go
  // on the first one closes the polygon.
  if (vertices_.size() >= 2 && onFirstVertex(env, e)) {
    close(env);
    return;
  }
  vertices_.push_back(at);
  phase_ = Phase::Waiting;
  showPath(env, at);
}

void PolygonTool::close(ToolEnvironment& env) {
  // The last preview's rubber edge need not lie where the closing edge does.
  preview_.hide(env);
  const ShapeStyle s = FigureStyle(env);
  // Its fill's lists are made before the history step, after which nothing may allocate.
  PolygonFigure figure(vertices_, PolygonPath::Closed);
  preview_.commit(
      env, [&](Bitmap32& surface, TouchedSpans* spans) { return figure.draw(surface, s, spans); });
  reset(env);
}

void PolygonTool::cancel(ToolEnvironment& env) {
  if (phase_ != Phase::Idle) preview_.hide(env);
  reset(env);
}

void PolygonTool::reset(ToolEnvironment& env) {
  phase_ = Phase::Idle;
  vertices_.clear();
  button_ = MouseButton::None;
  env.setStatusText(kExtentStatusPart, "");
  env.setCapture(false);
  env.drag().state = DragState::None;
}

}  // namespace pict
