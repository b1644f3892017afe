#pragma once
// The eight handles around a floating selection, what lies under the pointer there, and the box
// a handle drag gives. Everything is headless: the view draws the squares and shows the cursors
// that these answers name.
//
// The handles are squares of kHandleSize view pixels just outside the dashed border, at the
// four corners and the middle of each edge, so that they never hide a pixel of the selection at
// any zoom.

#include <array>
#include <cstdint>

#include "core/pixel_rect.h"
#include "document/canvas_geometry.h"
#include "platform/platform.h"

namespace pict {

// What a view position is over: nothing of the selection, its body (inside the dashed border,
// the border included), or one of its handles.
enum class SelectionPart {
  Outside,
  Body,
  TopLeft,
  Top,
  TopRight,
  Right,
  BottomRight,
  Bottom,
  BottomLeft,
  Left,
};

inline constexpr int32_t kHandleSize = 6;
inline constexpr size_t kHandleCount = 8;

// The handle parts, in the order of HandleRects.
inline constexpr std::array<SelectionPart, kHandleCount> kHandles = {
    SelectionPart::TopLeft,    SelectionPart::Top,         SelectionPart::TopRight,
    SelectionPart::Right,      SelectionPart::BottomRight, SelectionPart::Bottom,
    SelectionPart::BottomLeft, SelectionPart::Left,
};

constexpr bool IsHandle(SelectionPart part) {
  return part != SelectionPart::Outside && part != SelectionPart::Body;
}

// `shown` is the zoomed selection in view coordinates, inside its one-pixel border, and
// `visible` the part of the view that shows the canvas. A handle that the edge of `visible`
// would cut (a selection at the picture's edge while the view is not scrolled, as after Select
// All) moves inward over the border, by up to its own size and the border's, so that it stays
// whole and can be grabbed; handles farther out are left where they are.
std::array<ViewRect, kHandleCount> HandleRects(const ViewRect& shown, const ViewRect& visible);
// Handles first: at a small selection they reach over the border.
SelectionPart SelectionPartAt(const ViewRect& shown, const ViewRect& visible, ViewPoint at);
// The move cursor over the body, the resize cursor of each handle's direction.
CanvasCursor CursorOver(SelectionPart part);

// The box that dragging `handle` of `from` by (dx, dy) image pixels gives: the opposite edges
// stay; with `keepAspect` the box keeps the proportions of `from` (a middle handle grows the
// other axis about its centre). Each side is at least 1 pixel, and the box stays within the
// image size limits.
PixelRect ResizedBox(const PixelRect& from, SelectionPart handle, int32_t dx, int32_t dy,
                     bool keepAspect);

// A pointer's movement in zoomed pixels as whole image pixels, truncated toward zero so that a
// small tremble of the hand at a high zoom changes nothing.
int32_t ZoomedDeltaToImage(int32_t zoomedDelta, int32_t zoomShift);

}  // namespace pict
