#pragma once
// The canvas cursors: the tools' own, made from the program's cursor artwork with its hot
// spots, and the desktop's move and resize cursors over a floating selection.

#include <QCursor>
#include <array>

#include "app/panels/artwork.h"

namespace pict::ui {

// A transparent pixel of the artwork (mask set, colour black) shows what lies under the
// cursor; every other pixel is opaque.
QCursor CursorOf(const IconPicture& picture);

// Every CanvasCursor, in its order.
inline constexpr size_t kShownCursorCount =
    static_cast<size_t>(CanvasCursor::SizeRisingDiagonal) + 1;

std::array<QCursor, kShownCursorCount> CanvasCursors(const Artwork& artwork);

}  // namespace pict::ui
