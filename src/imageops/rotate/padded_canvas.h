#pragma once
// The canvas a rotation resamples from: the picture placed on a larger field of one colour.

#include <cstdint>

#include "core/bitmap32.h"
#include "core/parallel.h"

namespace pict {

// A canvasWidth x canvasHeight bitmap of `fill` with `picture` copied in so that its left column
// is canvas column `left` and its bottom storage row is canvas storage row `bottom`. The caller
// has checked the size and that the picture fits.
Bitmap32 PlaceOnCanvas(const Bitmap32& picture, int32_t canvasWidth, int32_t canvasHeight,
                       int32_t left, int32_t bottom, PixelWord fill,
                       unsigned workers = WorkerCount());

}  // namespace pict
