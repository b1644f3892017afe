#pragma once
// The resampler of the custom rotation and the rotation series: turns the picture held in a
// padded float image by a residual angle of at most 45 degrees with a separable Lanczos-3
// filter.

#include <cstdint>

#include "core/bitmap32.h"
#include "core/result.h"
#include "imageops/float_image/float_image.h"
#include "imageops/rotate/fast_sampler.h"

namespace pict {

// `source` is the padded canvas, W' x H', with the width x height picture centred in it as
// PlaceOnCanvas puts it: its left column at (W' - width) / 2 and its bottom storage row at
// (H' - height) / 2, both at least 1. Writes the picture turned clockwise on screen by
// `radians` into `destination`, a W' x H' bitmap, which may be the very pixels the source was
// built from. Pixels whose source position lies more than a pixel outside the picture get
// `fill` exactly. Rows are split over up to `workers` threads; the result does not depend on
// their number, nor on `sampling`, which only picks the arithmetic that gets there. Fails,
// writing nothing, when the sizes do not fit together.
Status RotateFloatImage(const FloatImage& source, int32_t width, int32_t height,
                        long double radians, PixelWord fill, Bitmap32& destination,
                        unsigned workers = WorkerCount(),
                        const SamplerOptions& sampling = {});

}  // namespace pict
