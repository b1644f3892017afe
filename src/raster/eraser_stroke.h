#pragma once
// The eraser's footprint: the size x size square whose top-left corner is p - (h, h), h = size / 2,
// swept along the pixel line of the stroke. The plain eraser sets every covered pixel; the
// colour eraser sets only the covered pixels that hold one colour, whole word, alpha included.

#include <cstdint>
#include <optional>

#include "core/bitmap32.h"
#include "core/pixel_rect.h"

namespace pict {

// The square at stroke point p, unclipped.
PixelRect EraserSquare(PixelPoint p, int32_t size);

// Sweeps the square from a to b; a segment from a point to itself is the square alone. Covered
// pixels become `to`, or with `only` just the covered pixels equal to *only. Returns the part of
// the sweep on the surface.
PixelRect EraseSegment(Bitmap32& surface, PixelPoint a, PixelPoint b, int32_t size, PixelWord to,
                       std::optional<PixelWord> only = std::nullopt);

// The square's one-pixel outline in `colour` (the eraser's marker); returns the square's part on
// the surface.
PixelRect DrawEraserOutline(Bitmap32& surface, PixelPoint p, int32_t size, PixelWord colour);

}  // namespace pict
