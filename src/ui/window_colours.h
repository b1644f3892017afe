#pragma once
// The system colours of the classic desktop that the windows are painted with.

#include <QColor>

namespace pict::ui {

inline const QColor kButtonFace(192, 192, 192);
inline const QColor kButtonShadow(128, 128, 128);
inline const QColor kButtonHighlight(255, 255, 255);
// Behind the image, inside the canvas host.
inline const QColor kDesktopBackground(128, 128, 128);

}  // namespace pict::ui
