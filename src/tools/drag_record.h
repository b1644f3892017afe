#pragma once
// What the canvas remembers between mouse events, beside the tool options: the drag state, the
// last pointer report and the points of the figure being drawn. It belongs to the canvas, not
// to a tool, so that the curve's gestures survive a change of tool.

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

#include "core/pixel_rect.h"
#include "document/canvas_geometry.h"

namespace pict {

// The button that began the drag; a drawing tool paints in palette entry 15 + the state.
enum class DragState : uint8_t { None = 0, Right = 1, Left = 2 };

struct DragRecord {
  // Written by the interface thread only; the spray's worker never reads it (it has its own
  // stop request), so a plain value is enough.
  DragState state = DragState::None;
  // The last move or press seen; a move to the same position is dropped.
  std::optional<CanvasPoint> lastReport;
  PixelPoint start;
  PixelPoint current;
  // The curve: P0 to P3 and how many of its three gestures have begun (0 after the third).
  std::array<PixelPoint, 4> curve{};
  int curveClicks = 0;
};

}  // namespace pict
