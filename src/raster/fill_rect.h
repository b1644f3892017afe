#pragma once
// Solid rectangles, clipped to the surface: the brush of the rectangle and the bands of wide
// pens, and a helper for the tools' own option-cell and marker painting.

#include <cstdint>

#include "core/bitmap32.h"
#include "core/pixel_rect.h"
#include "core/touched_spans.h"

namespace pict {

// Fills [left, right) x [top, bottom) where it lies on the surface; returns that part. The
// 64-bit edges let callers widen a rectangle near the 32-bit limits without wrapping.
PixelRect FillRectClipped(Bitmap32& surface, int64_t left, int64_t top, int64_t right,
                          int64_t bottom, PixelWord colour, TouchedSpans* spans = nullptr);

inline PixelRect FillPixelRect(Bitmap32& surface, const PixelRect& r, PixelWord colour,
                               TouchedSpans* spans = nullptr) {
  return FillRectClipped(surface, r.left, r.top, r.right, r.bottom, colour, spans);
}

}  // namespace pict
