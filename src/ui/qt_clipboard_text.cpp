// The text box's text drawn with QPainter as the edit lays it out, and the font chooser. The
// clipboard is in qt_clipboard.cpp.

#include <QFont>
#include <QFontDialog>
#include <QImage>
#include <QPainter>
#include <cstring>

#include "core/alpha.h"
#include "ui/qt_platform.h"
#include "ui/qt_text_font.h"
#include "ui/text_box_layout.h"

namespace pict::ui {

namespace {

// Whether any pixel of `area` (inside `surface`) is not opaque.
bool AreaHasTransparency(const Bitmap32& surface, const PixelRect& area) {
  for (int32_t y = area.top; y < area.bottom; ++y) {
    if (HasTransparency(surface.row(y).subspan(static_cast<size_t>(area.left),
                                               static_cast<size_t>(area.width()))))
      return true;
  }
  return false;
}

// Text replaces the pixels it covers, alpha included, as every tool does: a glyph's whole pixel
// becomes the colour, and an anti-aliased edge is the colour and the pixel under it weighted by
// the glyph's coverage, with each side's alpha counted (premultiplied), so that transparent text
// fades the edge's alpha without darkening it and opaque text on a transparent area gets its
// coverage as alpha.
PixelWord ReplacedByCoverage(PixelWord under, PixelWord colour, uint32_t coverage) {
  if (coverage == 0) return under;
  if (coverage == 255) return colour;
  const uint32_t colourWeight = AlphaOf(colour) * coverage;
  const uint32_t underWeight = AlphaOf(under) * (255 - coverage);
  const uint32_t outWeight = colourWeight + underWeight;
  if (outWeight == 0) return kTransparentPixel;
  const auto mix = [&](uint32_t c, uint32_t u) {
    return (c * colourWeight + u * underWeight + outWeight / 2) / outWeight;
  };
  return MakePixelWithAlpha(mix(RedOf(colour), RedOf(under)), mix(GreenOf(colour), GreenOf(under)),
                            mix(BlueOf(colour), BlueOf(under)), (outWeight + 127) / 255);
}

}  // namespace

void QtPlatform::drawText(Bitmap32& surface, const PixelRect& box, std::string_view text,
                          const TextFont& font, PixelWord colour) {
  const PixelRect area = box.intersected({0, 0, surface.width, surface.height});
  if (area.empty()) return;
  // Opaque text over opaque pixels is blended by Qt into the box's own pixels, as it always was;
  // otherwise Qt draws only the glyphs' coverage, and the coverage replaces the pixels.
  const bool opaque = IsOpaque(colour) && !AreaHasTransparency(surface, area);
  // The box's rows, top-down as Qt paints them, and back.
  QImage image(area.width(), area.height(),
               opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  if (opaque) {
    for (int32_t y = 0; y < area.height(); ++y)
      std::memcpy(image.scanLine(y), surface.row(area.top + y).data() + area.left,
                  static_cast<size_t>(area.width()) * 4);
  } else {
    image.fill(Qt::transparent);
  }
  QPainter painter(&image);
  painter.setPen(opaque ? QColor::fromRgb(static_cast<QRgb>(colour)) : QColor(Qt::white));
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
    for (int32_t x = 0; x < area.width(); ++x)
      out[x] = opaque ? line[x] & kColorMask : ReplacedByCoverage(out[x], colour, line[x] >> 24);
  }
}

// On cancel the function returns false and font stays as it was.
bool QtPlatform::chooseFont(TextFont& font) {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, ToQFont(font), window_);
  if (!ok) return false;
  font.family = chosen.family().toStdString();
  // Qt reports -1 for a font sized in pixels; the earlier size is kept then.
  font.pointSize = chosen.pointSize() > 0 ? chosen.pointSize() : font.pointSize;
  font.bold = chosen.bold();
  font.italic = chosen.italic();
  return true;
}

}  // namespace pict::ui
