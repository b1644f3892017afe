#pragma once
// Turns a working image back into pixels, averaging exact pixel areas when the target is
// smaller than the image.

#include "core/bitmap32.h"
#include "core/result.h"
#include "imageops/float_image/float_image.h"
#include "imageops/float_image/parallel_rows.h"

namespace pict {

// Fills `destination` (its width and height are the target size, at least 1 and at most the
// source's interior size; rows in storage order) from the interior cells of `source`. Each
// target pixel is the area-weighted mean of the source cells its footprint covers, partial
// columns and rows weighted by the covered fraction, then converted with YuvToRgb; at equal
// sizes this is a plain conversion of each cell. Fails, writing nothing, when the sizes break
// that rule. The result does not depend on the number of workers.
Status WriteBackFloatImage(const FloatImage& source, Bitmap32& destination,
                           unsigned workers = DefaultWorkerCount());

}  // namespace pict
