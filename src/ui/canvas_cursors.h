#pragma once
// The canvas cursors of the tools, made from the program's own cursor artwork with its hot
// spots.

#include <QCursor>
#include <array>

#include "app/panels/artwork.h"

namespace pict::ui {

// A transparent pixel of the artwork (mask set, colour black) shows what lies under the
// cursor; every other pixel is opaque.
QCursor CursorOf(const IconPicture& picture);

std::array<QCursor, kCanvasCursorCount> CanvasCursors(const Artwork& artwork);

}  // namespace pict::ui
