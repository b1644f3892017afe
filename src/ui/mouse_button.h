#pragma once
// The program's name for the Qt mouse button of an event.

#include <Qt>

#include "tools/pointer_event.h"

namespace pict::ui {

inline MouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return MouseButton::None;
  }
}

}  // namespace pict::ui
