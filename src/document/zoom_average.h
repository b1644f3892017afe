#pragma once
// The zoomed-out view's pixels: each one the average of a 2^-s x 2^-s block of the surface.

#include <cstddef>
#include <cstdint>

#include "core/bitmap32.h"
#include "document/zoomed_view.h"

namespace pict {

// Writes the averaged pixels of `area` (zoomed image coordinates at shift -3 to -1, inside the
// zoomed image) into `out`, rows top-down, `outStride` words apart. Every byte of a pixel
// word is averaged on its own and rounded to nearest, halves up; a block cut by the right or
// bottom edge of the surface averages only the pixels it holds.
void AverageZoomedArea(const Bitmap32& surface, int32_t zoomShift, ZoomRect area, uint32_t* out,
                       size_t outStride);

}  // namespace pict
