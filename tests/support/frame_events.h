#pragma once
// The main frame driven as the window drives it: the start-up and first layout, and mouse
// events on the view, each delivered with what it posts.

#include <cstdint>

#include "app/main_frame.h"

namespace pict::testing {

// The start-up posts and an 800 x 600 client area with a 20-pixel status bar, delivered.
inline void StartFrame(MainFrame& frame) {
  frame.start();
  frame.onFrameResized(800, 600, 20);
  frame.pumpMessages();
}

// A mouse event at view position (x, y); a move carries no button, as the window's moves do.
// `modifiers` are the ModifierFlags held.
inline void ViewMouse(MainFrame& frame, MouseAction action, int32_t x, int32_t y,
                      MouseButton button = MouseButton::Left, uint8_t modifiers = 0) {
  ViewMouseEvent e;
  e.modifiers = modifiers;
  e.action = action;
  e.x = x;
  e.y = y;
  e.button = action == MouseAction::Move ? MouseButton::None : button;
  frame.onCanvasMouse(e);
  frame.pumpMessages();
}

// The same at canvas position (x, y), in zoomed pixels from the image's top-left corner: the
// view shows it past its client edge, the host's place and the canvas's one-pixel border.
inline void CanvasMouse(MainFrame& frame, MouseAction action, int32_t x, int32_t y,
                        MouseButton button = MouseButton::Left, uint8_t modifiers = 0) {
  ViewMouse(frame, action, x + kViewBorder + frame.view().host.x + 1,
            y + kViewBorder + frame.view().host.y + 1, button, modifiers);
}

}  // namespace pict::testing
