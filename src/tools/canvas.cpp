/*
 * Turns canvas mouse events into calls on the one installed tool, and builds and swaps those
 * tools. Every event passes through handle, which chooses the coordinate mapping from the drag
 * state as it was before the tool ran, then dispatches. If a tool throws, its edit is cancelled
 * before the exception travels on. The drag record in the environment outlives each tool object,
 * which is destroyed when replaced.
 */
#include "tools/canvas.h"

#include "tools/box_figure_tool.h"
#include "tools/brush_tool.h"
#include "tools/curve_tool.h"
#include "tools/eraser_tool.h"
#include "tools/fill_tool.h"
#include "tools/hot_spot_tool.h"
#include "tools/line_tool.h"
#include "tools/picker_tool.h"
#include "tools/polygon_tool.h"
#include "tools/selection_tools.h"
#include "tools/spray_tool.h"
#include "tools/status_text.h"

namespace pict {

std::unique_ptr<Tool> MakeTool(ToolId id) {
  switch (id) {
    case ToolId::Line:
      return std::make_unique<LineTool>();
    case ToolId::Picker:
      return std::make_unique<PickerTool>();
    case ToolId::Fill:
      return std::make_unique<FillTool>();
    case ToolId::Curve:
      return std::make_unique<CurveTool>();
    case ToolId::Ellipse:
      return std::make_unique<BoxFigureTool>(BoxFigure::Ellipse);
    case ToolId::Rectangle:
      return std::make_unique<BoxFigureTool>(BoxFigure::Rectangle);
    case ToolId::RoundedRectangle:
      return std::make_unique<BoxFigureTool>(BoxFigure::RoundedRectangle);
    case ToolId::Polygon:
      return std::make_unique<PolygonTool>();
    case ToolId::HotSpot:
      return std::make_unique<HotSpotTool>();
    case ToolId::Brush:
      return std::make_unique<BrushTool>();
    case ToolId::Spray:
      return std::make_unique<SprayTool>();
    case ToolId::Eraser:
      return std::make_unique<EraserTool>();
    case ToolId::SelectRect:
    case ToolId::SelectFreeForm:
    case ToolId::Text:
    case ToolId::RedEye:
      return MakeSelectionTool(id);
  }
  // Reached only by a value that matches no case; the caller still gets a tool, one that ignores
  // presses.
  return std::make_unique<IdleTool>();
}

CanvasCursor CursorOf(ToolId id) {
  switch (id) {
    case ToolId::Picker:
      return CanvasCursor::Dropper;
    case ToolId::Fill:
      return CanvasCursor::Bucket;
    case ToolId::Spray:
      return CanvasCursor::SprayCan;
    case ToolId::Eraser:
      return CanvasCursor::Eraser;
    default:
      return CanvasCursor::Crosshair;
  }
}

void Canvas::handle(const CanvasEvent& e) {
  if (!tool_) return;
  // Either sign is enough: a polygon waiting between clicks has released the capture but keeps its
  // drag state, so its moves still map as drag moves.
  const bool dragging = env_.captured() || env_.drag().state != DragState::None;
  if (e.action != CanvasAction::Release) {
    // Only moves are dropped as repeats. A press at (10, 10) is recorded, so a move reported at
    // (10, 10) right after it never reaches the tool.
    if (e.action == CanvasAction::Move && env_.drag().lastReport == e.at) return;
    env_.drag().lastReport = e.at;
  }
  // A release during a drag maps as the moves do, so letting go without moving gives the same
  // pixel as the last move. A press keeps the press mapping even in mid-drag.
  const PointerMapping mapping =
      (dragging && e.action != CanvasAction::Press) ? PointerMapping::Drag : PointerMapping::Press;
  const PixelPoint at = CanvasToImage(e.at, env_.zoomShift(), mapping);
  PointerEvent p;
  p.x = at.x;
  p.y = at.y;
  p.canvasX = e.at.x;
  p.canvasY = e.at.y;
  p.button = e.action == CanvasAction::Move ? MouseButton::None : e.button;
  p.buttonsHeld = e.buttonsHeld;
  p.modifiers = e.modifiers;
  try {
    switch (e.action) {
      case CanvasAction::Press:
        tool_->press(env_, p);
        break;
      case CanvasAction::Move:
        if (!dragging) env_.setStatusText(kPointerStatusPart, PointText(at));
        tool_->move(env_, p);
        break;
      case CanvasAction::Release:
        tool_->release(env_, p);
        break;
    }
  } catch (...) {
    // The edit cannot go on; the document is as it was before it began.
    tool_->cancel(env_);
    // The caller still learns of the failure, but by now the tool has been told to cancel.
    throw;
  }
}

void Canvas::cancel() {
  if (tool_) tool_->cancel(env_);
}

void Canvas::setTool(ToolId id) {
  // The new tool is built before the old one is cancelled, so a failed allocation leaves the
  // current tool and its drag as they were.
  setTool(MakeTool(id));
  env_.setCursor(CursorOf(id));
}

void Canvas::setTool(std::unique_ptr<Tool> tool) {
  const bool replacing = tool_ != nullptr;
  // Must come before the assignment: the old tool owns what its cancel needs, such as the stroke's
  // points or the pixels under the eraser's tip.
  cancel();
  tool_ = std::move(tool);
  // A curve between its gestures leaves its last preview in the view; the surface is clean.
  if (replacing) env_.refreshZoomedView();
}

void Canvas::runPostedWork() {
  // The work goes to whichever tool is current now; with none installed, nothing happens.
  if (tool_) tool_->work(env_);
}

}  // namespace pict
