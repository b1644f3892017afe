/*
 * Builds Qt cursors from colour and mask bitmaps, one for each artwork entry and at the same
 * index.
 */
#include "ui/canvas_cursors.h"

#include <QImage>
#include <QPixmap>

namespace pict::ui {

QCursor CursorOf(const IconPicture& picture) {
  const Bitmap32& colour = picture.colour;
  QImage image(colour.width, colour.height, QImage::Format_ARGB32);
  for (int32_t y = 0; y < colour.height; ++y) {
    auto* out = reinterpret_cast<uint32_t*>(image.scanLine(y));
    for (int32_t x = 0; x < colour.width; ++x) {
      // A set mask alone is not enough: with colour 0x00FFFFFF the pixel is written as 0xFFFFFFFF,
      // opaque white. Alpha 0 needs a colour of 0 as well.
      const bool transparent = picture.mask.at(x, y) != 0 && colour.at(x, y) == 0;
      out[x] = transparent ? 0u : 0xFF000000u | colour.at(x, y);
    }
  }
  return QCursor(QPixmap::fromImage(image), picture.hotspotX, picture.hotspotY);
}

std::array<QCursor, kCanvasCursorCount> CanvasCursors(const Artwork& artwork) {
  std::array<QCursor, kCanvasCursorCount> cursors;
  for (size_t i = 0; i < kCanvasCursorCount; ++i) cursors[i] = CursorOf(artwork.cursors[i]);
  return cursors;
}

}  // namespace pict::ui
