#pragma once
// From a canvas position to the image pixel a tool acts on, through ToImage: zoomed in, the
// position divided by 2^shift rounding down; zoomed out, the top-left pixel of the block under
// it. A press (and a move while no drag is under way) reads each coordinate as an unsigned
// 16-bit half. A move during a drag reads them as signed values, so a pointer left of or above
// the canvas gives negative pixels (at 200 %, canvas -1 and -2 are pixel -1 and -3 is -2).
//
// Positions beyond the 16-bit range (a canvas at 800 % can be 65,536 pixels wide) are taken
// whole rather than wrapped; inside that range the results are those of the 16-bit halves.

#include <cstdint>

#include "core/pixel_rect.h"
#include "tools/drag_record.h"

namespace pict {

enum class PointerMapping { Press, Drag };

PixelPoint MapCanvasPoint(CanvasPoint at, int32_t zoomShift, PointerMapping mapping);

}  // namespace pict
