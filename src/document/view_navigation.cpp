/*
 * Computes scroll targets without moving anything: the key and wheel functions only read the
 * view's bar records and return a request, and the zoom function works on plain numbers. Positions
 * are not clamped here, so a result may be negative or past the end until the bar clamps it.
 */
#include "document/view_navigation.h"

#include <algorithm>

namespace pict {

int32_t AnchoredScrollPosition(int32_t position, int32_t pointer, int32_t oldShift,
                               int32_t newShift) {
  // The canvas lies one pixel into the host, which the client area shows from the position.
  const int32_t canvas = pointer + position - 1;
  // ToImage rounds down, so a point left of the image stays on the same side of it.
  const int32_t zoomed = ToZoomed(ToImage(canvas, oldShift), newShift);
  // Inverts the canvas formula above at the new zoom. From position 0 with the pointer at 101,
  // going from shift 0 to 1 takes canvas 100 to 200 and returns 100.
  return zoomed - pointer + 1;
}

ScrollRequest ScrollRequestForKey(ViewKey key, const ScrollView& view) {
  auto by = [](ScrollBarKind bar, const ScrollBarRecord& r, int32_t delta) {
    return ScrollRequest{bar, ScrollCode::ThumbPosition, r.position + delta};
  };
  constexpr ScrollBarKind kH = ScrollBarKind::Horizontal;
  constexpr ScrollBarKind kV = ScrollBarKind::Vertical;
  switch (key) {
    case ViewKey::Left:
      return by(kH, view.horizontal, -kScrollStep);
    case ViewKey::Right:
      return by(kH, view.horizontal, kScrollStep);
    case ViewKey::Up:
      return by(kV, view.vertical, -kScrollStep);
    case ViewKey::Down:
      return by(kV, view.vertical, kScrollStep);
    case ViewKey::PageUp:
      return {kV, ScrollCode::PageUp, 0};
    case ViewKey::PageDown:
      return {kV, ScrollCode::PageDown, 0};
    case ViewKey::Home:
      return {kV, ScrollCode::Top, 0};
    case ViewKey::End:
      return {kV, ScrollCode::Bottom, 0};
  }
  // Reached only by a value outside the enumeration; the default request carries EndScroll.
  return {};
}

std::optional<ScrollRequest> ScrollRequestForWheel(int notchesX, int notchesY, bool shift,
                                                   const ScrollView& view) {
  // A sideways tilt wins over vertical notches, which are then ignored.
  const bool sideways = notchesX != 0 || shift;
  const int notches = notchesX != 0 ? notchesX : notchesY;
  if (notches == 0) return std::nullopt;
  const ScrollBarKind bar = sideways ? ScrollBarKind::Horizontal : ScrollBarKind::Vertical;
  const ScrollBarRecord& r = sideways ? view.horizontal : view.vertical;
  if (!r.visible) return std::nullopt;
  // Positive notches lower the position: two from 200 give 104.
  return ScrollRequest{bar, ScrollCode::ThumbPosition, r.position - notches * kScrollStep};
}

}  // namespace pict
