#pragma once
// The colours the frame's own panes are painted with: the desktop's palette, read as the
// panels read it through QtPlatform::systemColor, so that a dark theme darkens them alike.

#include <QColor>
#include <QPalette>

namespace pict::ui {

struct WindowColours {
  QColor face;       // the panes' ground
  QColor shadow;     // the upper and left lines of a sunken edge
  QColor highlight;  // its lower and right lines
  QColor text;
};

inline WindowColours WindowColoursOf(const QPalette& palette) {
  return {palette.color(QPalette::Active, QPalette::Button),
          palette.color(QPalette::Active, QPalette::Dark),
          palette.color(QPalette::Active, QPalette::Light),
          palette.color(QPalette::Active, QPalette::ButtonText)};
}

// Behind the image, inside the canvas host: a mid grey that neither theme's image edges vanish
// into.
inline const QColor kDesktopBackground(128, 128, 128);

}  // namespace pict::ui
