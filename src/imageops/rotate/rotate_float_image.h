#pragma once
// The resampler of the custom rotation and the rotation series: turns the picture held in a
// framed float image by a residual angle of at most 45 degrees with a separable Lanczos-3
// filter.

#include <cstdint>

#include "core/bitmap32.h"
#include "core/result.h"
#include "imageops/float_image/float_image.h"
#include "imageops/rotate/fast_sampler.h"
#include "imageops/rotate/framed_picture.h"

namespace pict {

// The turn of a width x height picture centred on a canvasWidth x canvasHeight canvas of `fill`:
// the picture's left column at canvas column (canvasWidth - width) / 2 and its bottom storage
// row at (canvasHeight - height) / 2, with at least a pixel of margin on every side. `source`
// is the picture as BuildFramedPicture makes it, so width and height are its own less two.
// Writes the canvas turned clockwise on screen by `radians` and then by `quarterTurns`
// (0 to 3) whole quarters into `destination`: canvasWidth x canvasHeight for an even number of
// quarters, canvasHeight x canvasWidth for an odd one. Each pixel is computed where the
// quarter turns put it, so they cost nothing. Pixels whose source position lies more than a
// pixel outside the picture get `fill` exactly. Rows are split over up to `workers` threads;
// the result does not depend on their number, nor on `sampling`, which only picks the
// arithmetic that gets there. Fails, writing nothing, when the sizes do not fit together.
//
// The pixels do not depend on how the frame is held: RotatePicture below gives the same ones.
//
// `premultiplied`, built by BuildPremultipliedFrame from the same picture and fill, is given
// when either has transparency. A pixel whose taps all read opaque cells is then computed as
// above; any other is the premultiplied Lanczos-3 sum of its taps in extended precision,
// turned back into a pixel by UnpremultipliedPixel. Pixels past the picture are `fill`, its
// alpha included.
Status RotateFloatImage(const FloatImage& source, int32_t canvasWidth, int32_t canvasHeight,
                        long double radians, int32_t quarterTurns, PixelWord fill,
                        Bitmap32& destination, unsigned workers = WorkerCount(),
                        const SamplerOptions& sampling = {},
                        const PremultipliedFrame* premultiplied = nullptr);

// The same turn of `picture` itself, framed in `fill`: the frame is made a few rows at a time
// as the resampling climbs through the source rows, so it never exists whole, and the turned
// pixels go straight into `destination`. The premultiplied cells are made beside the colour
// cells where the picture or the fill has transparency. Throws std::bad_alloc when the few
// rows' memory cannot be had.
Status RotatePicture(const Bitmap32& picture, int32_t canvasWidth, int32_t canvasHeight,
                     long double radians, int32_t quarterTurns, PixelWord fill,
                     Bitmap32& destination, unsigned workers = WorkerCount(),
                     const SamplerOptions& sampling = {});

}  // namespace pict
