#pragma once
// Scaling the operand to a new width and height, each axis on its own: exact area averaging to
// reduce, and to enlarge a Lanczos-3 interpolation by the smallest whole factor that reaches the
// target, followed by the same averaging down to it.

#include <cstdint>

#include "core/operand.h"
#include "core/parallel.h"
#include "core/result.h"
#include "imageops/float_image/float_image.h"

namespace pict {

// The smallest whole factor by which `length` samples reach or pass `target`, or 1 when the
// axis does not grow.
int32_t EnlargementFactor(int32_t length, int32_t target);

// `image` enlarged across and then upward by the EnlargementFactor of each axis towards the
// target size (unchanged along an axis that does not grow).
Result<FloatImage> EnlargeTowards(FloatImage image, int32_t targetWidth, int32_t targetHeight,
                                  unsigned workers);

// Replaces the operand's pixels with the picture scaled to newWidth x newHeight (also at the
// current size, where every pixel is rewritten with its own value). A size that is not
// positive or is over the image limits is refused with a message before anything changes, as
// is a working image that cannot be allocated; the operand is then untouched. The result does
// not depend on the number of workers. A picture with transparency is resampled with its
// colours premultiplied by their alpha (ResizeWithAlpha).
Status ResizeOperandTo(Operand& operand, int32_t newWidth, int32_t newHeight,
                       unsigned workers = WorkerCount());

}  // namespace pict
