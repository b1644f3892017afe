#pragma once
// A mouse event on the canvas, already mapped to image pixels: what every tool receives.

#include <cstdint>

namespace pict {

enum class MouseButton : uint8_t { None, Left, Right, Middle };

// Bit flags for the buttons held and the modifier keys down during an event.
enum MouseButtonFlags : uint8_t { kLeftHeld = 1, kRightHeld = 2, kMiddleHeld = 4 };
enum ModifierFlags : uint8_t { kShiftDown = 1, kControlDown = 2, kAltDown = 4 };

struct PointerEvent {
  // Image pixels: the canvas position divided by the zoom factor, rounded towards minus
  // infinity, so that a captured pointer left of or above the image gives negative values.
  int32_t x = 0;
  int32_t y = 0;
  // The canvas position itself (zoomed image pixels), for the tools that must tell two
  // positions inside one zoomed pixel apart.
  int32_t canvasX = 0;
  int32_t canvasY = 0;
  // The button that was pressed or released; None for a move.
  MouseButton button = MouseButton::None;
  uint8_t buttonsHeld = 0;  // MouseButtonFlags after the event
  uint8_t modifiers = 0;    // ModifierFlags
};

}  // namespace pict
