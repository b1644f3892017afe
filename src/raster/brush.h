#pragma once
// The brush: a footprint of size s (1, 3, 5, 7 or 9) swept along the stroke. With its top-left
// corner at (x, y) the footprint is the s x s square (square), the s pixels (x + k, y + k)
// (backslash) or the s pixels (x + k, y + s - 1 - k) (slash), k = 0 .. s - 1. A stroke point p
// puts the corner at p - (h, h), h = s / 2, so odd sizes are centred on p.

#include <cstdint>

#include "core/bitmap32.h"
#include "core/pixel_rect.h"
#include "core/touched_spans.h"

namespace pict {

enum class BrushShape : uint32_t { Square = 0, Backslash = 1, Slash = 2 };

struct Brush {
  BrushShape shape = BrushShape::Square;
  int32_t size = 1;  // 1 to 9; other values are brought into that range
};

// Sweeps the footprint from a to b: one pixel line per footprint pixel, from a + offset to
// b + offset. A segment from a point to itself is the footprint alone.
PixelRect DrawBrushSegment(Bitmap32& surface, PixelPoint a, PixelPoint b, Brush brush,
                           PixelWord colour, TouchedSpans* spans = nullptr);

// The footprint at p (the hover marker and the stroke's tip).
PixelRect DrawBrushFootprint(Bitmap32& surface, PixelPoint p, Brush brush, PixelWord colour,
                             TouchedSpans* spans = nullptr);

}  // namespace pict
