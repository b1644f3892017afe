#pragma once
// Whole-factor enlargement of the working image by Lanczos-3 interpolation along one axis.

#include <array>
#include <cstdint>
#include <vector>

#include "core/bitmap32.h"
#include "core/result.h"
#include "imageops/float_image/float_image.h"
#include "imageops/float_image/parallel_rows.h"

namespace pict {

enum class Axis { Horizontal, Vertical };

// The weights for the floor(n / 2) offsets strictly inside an interval that an enlargement by
// n needs: entry k serves t = (k + 1) / n for odd n and (2k + 1) / (2n) for even n; the mirror
// position 1 - t uses the same weights in reverse order.
std::vector<std::array<long double, 6>> EnlargementPhases(int32_t factor);

// Returns a new image `factor` times as wide (or high). Output p of a row stands for source
// position (p + 0.5) / factor - 0.5: positions between two source samples are interpolated
// with six taps reaching into the replicated border, whole positions copy their sample, and
// the floor(factor / 2) outputs at each end copy the edge sample, with no extrapolation. The
// result's border is filled. Fails for a factor below 1, a result too large to address, or
// memory that cannot be had. The result does not depend on the number of workers.
Result<FloatImage> EnlargeFloatImage(const FloatImage& source, Axis axis, int32_t factor,
                                     unsigned workers = DefaultWorkerCount());

// A vertical enlargement written straight into pixels: the same pixels as EnlargeFloatImage
// (vertical, factor) followed by WriteBackFloatImage into `destination`, whose height must be
// factor times the source's and whose width at most the source's, but each enlarged row is
// converted as soon as it is made instead of being kept in a second, larger working image.
Status EnlargeVerticallyInto(const FloatImage& source, int32_t factor, Bitmap32& destination,
                             unsigned workers = DefaultWorkerCount());

}  // namespace pict
