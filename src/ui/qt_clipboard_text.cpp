// The text box's text drawn with QPainter as the edit lays it out, and the font chooser. The
// clipboard is in qt_clipboard.cpp.

#include <QFont>
#include <QFontDialog>
#include <QImage>
#include <QPainter>
#include <cstring>

#include "ui/qt_platform.h"
#include "ui/qt_text_font.h"
#include "ui/text_box_layout.h"

namespace pict::ui {

void QtPlatform::drawText(Bitmap32& surface, const PixelRect& box, std::string_view text,
                          const TextFont& font, PixelWord colour) {
  const PixelRect area = box.intersected({0, 0, surface.width, surface.height});
  if (area.empty()) return;
  // The box's rows, top-down as Qt paints them, and back.
  QImage image(area.width(), area.height(), QImage::Format_RGB32);
  for (int32_t y = 0; y < area.height(); ++y)
    std::memcpy(image.scanLine(y), surface.row(area.top + y).data() + area.left,
                static_cast<size_t>(area.width()) * 4);
  QPainter painter(&image);
  painter.setPen(QColor::fromRgb(static_cast<QRgb>(colour)));
  // The lines the edit showed, clipped to the box as the edit clips them.
  const QRect inBox(box.left - area.left, box.top - area.top, box.width(), box.height());
  painter.setClipRect(inBox);
  const auto paragraphs =
      LayOutTextBox(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    ToQFont(font), box.width());
  for (const auto& paragraph : paragraphs) paragraph->draw(&painter, inBox.topLeft());
  painter.end();
  for (int32_t y = 0; y < area.height(); ++y) {
    const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    uint32_t* out = surface.row(area.top + y).data() + area.left;
    for (int32_t x = 0; x < area.width(); ++x) out[x] = line[x] & kColorMask;
  }
}

bool QtPlatform::chooseFont(TextFont& font) {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, ToQFont(font), window_);
  if (!ok) return false;
  font.family = chosen.family().toStdString();
  font.pointSize = chosen.pointSize() > 0 ? chosen.pointSize() : font.pointSize;
  font.bold = chosen.bold();
  font.italic = chosen.italic();
  return true;
}

}  // namespace pict::ui
