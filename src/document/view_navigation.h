#pragma once
// What the keyboard and the wheel do to the view, as arithmetic a test can check: the zoom
// steps, the scroll position that keeps the image pixel under the pointer while zooming, and
// which scroll request a navigation key or a wheel turn makes.

#include <cstdint>
#include <optional>

#include "core/zoom_shift.h"
#include "document/scroll_view.h"

namespace pict {

// Zoomed pixels scrolled by one arrow key or one wheel notch.
constexpr int32_t kScrollStep = 48;

// The scroll position after a zoom from `oldShift` to `newShift` that keeps the image pixel at
// `pointer` (view client coordinates along the bar's axis) under the pointer. The scroll bar
// still clamps it, so near the image's edges the pixel moves by what the clamp takes. Zoomed
// out, the pixel kept is the top-left one of the block under the pointer.
int32_t AnchoredScrollPosition(int32_t position, int32_t pointer, int32_t oldShift,
                               int32_t newShift);

enum class ViewKey { Left, Right, Up, Down, PageUp, PageDown, Home, End };

// A request for ScrollView::onScrollRequest: which bar, the code, and the thumb position for
// ThumbPosition (computed from the bar's current position).
struct ScrollRequest {
  ScrollBarKind bar = ScrollBarKind::Vertical;
  ScrollCode code = ScrollCode::EndScroll;
  int32_t thumbPosition = 0;
};

// Arrows move by kScrollStep along their axis, Page Up and Page Down by the vertical page, and
// Home and End go to the top and the bottom.
ScrollRequest ScrollRequestForKey(ViewKey key, const ScrollView& view);

// A wheel turn of `notches` (positive away from the user): vertical, or horizontal when the
// wheel tilts sideways or Shift is held. Nothing when the bar is hidden or nothing turned.
std::optional<ScrollRequest> ScrollRequestForWheel(int notchesX, int notchesY, bool shift,
                                                   const ScrollView& view);

}  // namespace pict
