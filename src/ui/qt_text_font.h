#pragma once
// The text box's font as Qt draws it.

#include <QFont>
#include <QString>

#include "platform/platform.h"

namespace pict::ui {

inline QFont ToQFont(const TextFont& f) {
  QFont font(QString::fromStdString(f.family), f.pointSize);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  return font;
}

}  // namespace pict::ui
