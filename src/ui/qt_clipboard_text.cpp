// The clipboard through QClipboard, the text box's text drawn with QPainter as the edit lays it
// out, and the font chooser.

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QFontDialog>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <cstring>

#include "ui/qt_platform.h"
#include "ui/qt_text_font.h"
#include "ui/text_box_layout.h"

namespace pict::ui {

void QtPlatform::setClipboard(std::vector<ClipboardFormat> formats) {
  auto* data = new QMimeData;  // the clipboard owns it
  for (const ClipboardFormat& f : formats)
    data->setData(QString::fromStdString(f.mimeType),
                  QByteArray(reinterpret_cast<const char*>(f.bytes.data()),
                             static_cast<qsizetype>(f.bytes.size())));
  QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<std::vector<uint8_t>> QtPlatform::clipboardData(std::string_view mimeType) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  const QString type = QString::fromUtf8(mimeType.data(), static_cast<qsizetype>(mimeType.size()));
  if (!data || !data->hasFormat(type)) return std::nullopt;
  const QByteArray bytes = data->data(type);
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool QtPlatform::clipboardHasPicture() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return false;
  if (data->hasImage()) return true;
  for (const QString& type : data->formats())
    if (type.startsWith("image/")) return true;
  return false;
}

std::optional<Bitmap32> QtPlatform::clipboardPicture() {
  const QImage image = QGuiApplication::clipboard()->image();
  if (image.isNull()) return std::nullopt;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Bitmap32 picture(rgb.width(), rgb.height());
  for (int32_t y = 0; y < picture.height; ++y) {
    const auto* line = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
    uint32_t* out = picture.row(y).data();
    for (int32_t x = 0; x < picture.width; ++x) out[x] = line[x] & kColorMask;
  }
  return picture;
}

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
