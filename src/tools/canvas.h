#pragma once
// The canvas: where the mouse meets the current tool. It maps canvas positions to image pixels
// (a shift for presses and for moves with no drag, floor division during a drag), drops moves
// that repeat the last position, reports the pointer in status part 1 while no drag is under
// way, and hands the event to the tool. It owns the current tool and installs the one that
// ToolState names, with its cursor.

#include <memory>

#include "document/canvas_geometry.h"
#include "tools/tool.h"
#include "tools/tool_state.h"

namespace pict {

enum class CanvasAction { Press, Move, Release };

struct CanvasEvent {
  CanvasAction action = CanvasAction::Move;
  CanvasPoint at;
  MouseButton button = MouseButton::None;  // pressed or released; None for a move
  uint8_t buttonsHeld = 0;
  uint8_t modifiers = 0;
};

// The tool that behaves as `id` on the canvas.
std::unique_ptr<Tool> MakeTool(ToolId id);
CanvasCursor CursorOf(ToolId id);

class Canvas {
 public:
  explicit Canvas(ToolEnvironment& env) : env_(env) {}

  void handle(const CanvasEvent& event);
  // Abandons the edit in progress, if any (Escape, another tool, a failure).
  void cancel();
  // Makes the tool for `id` current, after cancelling the previous one's drag.
  void setTool(ToolId id);
  void setTool(std::unique_ptr<Tool> tool);
  // Work that the current tool's helper thread posted.
  void runPostedWork();
  bool hasTool() const { return tool_ != nullptr; }

 private:
  ToolEnvironment& env_;
  std::unique_ptr<Tool> tool_;
};

}  // namespace pict
