/*
 * Turns the artwork's colour and mask bitmaps into Qt cursors and fills the remaining entries with
 * the desktop's stock shapes.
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
      const bool transparent = picture.mask.at(x, y) != 0 && colour.at(x, y) == 0;
      // The | binds before the ?:, so alpha is added only to shown pixels. With the mask set,
      // colour 0 gives 0, but 0x00FFFFFF gives 0xFFFFFFFF, plain white; with the mask clear,
      // colour 0 gives opaque black.
      out[x] = transparent ? 0u : 0xFF000000u | colour.at(x, y);
    }
  }
  return QCursor(QPixmap::fromImage(image), picture.hotspotX, picture.hotspotY);
}

std::array<QCursor, kShownCursorCount> CanvasCursors(const Artwork& artwork) {
  static_assert(static_cast<size_t>(CanvasCursor::Move) == kCanvasCursorCount,
                "the tools' cursors come first, in the artwork's order");
  std::array<QCursor, kShownCursorCount> cursors;
  // Fills the entries before Move; the assertion above guarantees that the loop ends exactly where
  // the desktop shapes begin.
  for (size_t i = 0; i < kCanvasCursorCount; ++i) cursors[i] = CursorOf(artwork.cursors[i]);
  // The desktop's own, as every program shows them over a frame's edges.
  auto set = [&](CanvasCursor c, Qt::CursorShape shape) {
    cursors[static_cast<size_t>(c)] = QCursor(shape);
  };
  set(CanvasCursor::Move, Qt::SizeAllCursor);
  set(CanvasCursor::SizeHorizontal, Qt::SizeHorCursor);
  set(CanvasCursor::SizeVertical, Qt::SizeVerCursor);
  set(CanvasCursor::SizeFallingDiagonal, Qt::SizeFDiagCursor);
  set(CanvasCursor::SizeRisingDiagonal, Qt::SizeBDiagCursor);
  return cursors;
}

}  // namespace pict::ui
