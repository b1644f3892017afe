#include "ui/pixel_grid.h"

namespace pict::ui {
namespace {

// Black over a light pixel, white over a dark one, by the eye's weighting of the channels.
QRgb ContrastOf(QRgb under) {
  const int luma = (299 * qRed(under) + 587 * qGreen(under) + 114 * qBlue(under)) / 1000;
  return luma >= 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
}

}  // namespace

void DrawPixelGrid(QImage& shown, const ZoomRect& area, int32_t zoomShift) {
  const int32_t block = int32_t{1} << zoomShift;
  auto onLine = [block](int32_t canvas) { return canvas > 0 && canvas % block == 0; };
  for (int32_t row = 0; row < area.height; ++row) {
    auto* line = reinterpret_cast<QRgb*>(shown.scanLine(row));
    if (onLine(area.y + row)) {
      for (int32_t col = 0; col < area.width; ++col) line[col] = ContrastOf(line[col]);
      continue;
    }
    // The first grid column at or after the area's left edge, then every block.
    int32_t col = (block - area.x % block) % block;
    if (area.x + col == 0) col += block;
    for (; col < area.width; col += block) line[col] = ContrastOf(line[col]);
  }
}

}  // namespace pict::ui
