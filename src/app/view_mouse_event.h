#pragma once
// A mouse event as the view window sees it: in the view's own coordinates, its client edge
// included, before any scrolling or zoom is taken into account.

#include <cstdint>

#include "tools/pointer_event.h"

namespace pict {

enum class MouseAction { Press, DoubleClick, Move, Release };

struct ViewMouseEvent {
  MouseAction action = MouseAction::Move;
  int32_t x = 0;
  int32_t y = 0;
  MouseButton button = MouseButton::None;  // pressed or released; None for a move
  uint8_t buttonsHeld = 0;                 // MouseButtonFlags after the event
  uint8_t modifiers = 0;                   // ModifierFlags
};

}  // namespace pict
