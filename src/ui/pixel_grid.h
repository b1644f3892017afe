#pragma once
// The pixel grid over the zoomed-in view: a one-pixel line between neighbouring image pixels,
// each of its pixels black over light ones and white over dark ones, so that it shows on any
// picture. It is drawn into a copy of what the screen shows, never into the picture.

#include <QImage>

#include "document/zoomed_view.h"

namespace pict::ui {

// Draws the grid into `shown`, which holds `area` of the canvas zoomed at `zoomShift` (at least
// 1, where an image pixel is a block): a line on the first zoomed column and row of every image
// pixel but those at the image's left and top edges.
void DrawPixelGrid(QImage& shown, const ZoomRect& area, int32_t zoomShift);

}  // namespace pict::ui
