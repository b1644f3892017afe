#pragma once
// The scroll that follows a drag past the edge of the view: each step of the caller's timer
// moves the view towards the pointer by as far as the pointer lies outside the client area, so
// the farther out, the faster. Zoomed out the whole picture is small on screen and a drag that
// leaves it wants no scroll, so only 100 % and above scroll.

#include <cstdint>

#include "document/canvas_geometry.h"

namespace pict {

// A scroll in client pixels: negative towards the left and the top.
struct ScrollDelta {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const ScrollDelta&) const = default;
};

// The most a step scrolls on each axis, so that a pointer far off the window does not jump.
inline constexpr int32_t kMaxAutoscrollStep = 64;

ScrollDelta AutoscrollDelta(const CanvasGeometry& geometry, ViewPoint pointer, int32_t zoomShift);

}  // namespace pict
