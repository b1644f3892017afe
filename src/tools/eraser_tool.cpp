/*
 * Erases along the pointer's path while keeping a black outline at the tip, whose covered pixels
 * are saved and restored around every segment. Each step that advances hides the tip, erases the
 * newest segment and shows the tip again. finish hides it, puts the surface back and replays the
 * whole stroke, so the outline is not committed.
 */
#include "tools/eraser_tool.h"

#include <algorithm>

#include "raster/eraser_stroke.h"

namespace pict {
namespace {

constexpr PixelWord kMarkerColour = 0x00000000;  // black, whatever the colours

int32_t SizeOf(ToolEnvironment& env) {
  return static_cast<int32_t>(env.state().eraserSize);
}

}  // namespace

std::optional<PixelWord> EraserTool::erasedColour(ToolEnvironment& env) const {
  // Depends on the drag state, which is still set during the replay in finish because DragTool
  // clears it afterwards.
  if (env.drag().state == DragState::Right) return env.foreground();
  return std::nullopt;
}

PixelRect EraserTool::eraseStroke(ToolEnvironment& env, size_t fromPoint) const {
  Bitmap32& surface = env.surface();
  const std::optional<PixelWord> only = erasedColour(env);
  const int32_t size = SizeOf(env);
  const PixelWord to = env.background();
  return stroke_.sweep(fromPoint, [&](PixelPoint a, PixelPoint b) {
    return EraseSegment(surface, a, b, size, to, only);
  });
}

void EraserTool::hover(ToolEnvironment& env, PixelPoint at) {
  stroke_.showHover(env, DrawEraserOutline(env.surface(), at, SizeOf(env), kMarkerColour));
}

void EraserTool::showTip(ToolEnvironment& env, PixelPoint at) {
  Bitmap32& surface = env.surface();
  // Clipped so that the row copies stay inside the surface. If 5 columns of an 8-pixel square are
  // on it, each row saves 5 pixels, and hideTip advances by the same 5.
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
  // Emptied so that a second call copies nothing, as when finish fails after hiding the tip and
  // abandon follows.
  tip_ = {};
  underTip_.clear();
}

void EraserTool::begin(ToolEnvironment& env, PixelPoint at) {
  stroke_.start(env, at);
}

void EraserTool::step(ToolEnvironment& env, PixelPoint at) {
  if (!stroke_.advance(env, at)) return;
  // Copied because hideTip clears tip_, and the view must also redraw where the old outline stood.
  const PixelRect oldTip = tip_;
  hideTip(env);
  const PixelRect segment = eraseStroke(env, stroke_.points().size() - 2);
  // Shown after the erase, so the saved pixels include the new segment; saved earlier, they would
  // bring unerased pixels back at the next hide.
  showTip(env, at);
  stroke_.wrote(segment.united(tip_));
  env.refreshZoomedView(segment.united(tip_).united(oldTip));
}

void EraserTool::finish(ToolEnvironment& env) {
  // Hidden before the put-back; afterwards it would write erased pixels over the restored surface.
  hideTip(env);
  stroke_.putBackForReplay(env);
  stroke_.commit(env, eraseStroke(env, 0));
}

void EraserTool::abandon(ToolEnvironment& env) {
  hideTip(env);
  stroke_.abandon(env);
}

}  // namespace pict
