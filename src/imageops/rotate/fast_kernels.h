#pragma once
// The rotation's fast path, one per instruction set. Each forms the weights of both axes, the 18
// row sums and the three vertical sums in double with the bounds of fast_weight_lanes.inc and
// settles a pixel only when every rounding the reference makes is settled by the bounds: then
// its pixel is the one the reference gives, bit for bit. Like the reference, they rely on the
// default floating-point environment: rounding to nearest, subnormals kept.

#include <cstddef>

#include "core/color.h"
#include "imageops/float_image/float_image.h"
#include "imageops/rotate/fast_weights.h"

namespace pict {

// Pixels handed to a kernel at once. Their weights are formed side by side, one pixel to a
// vector lane, and then their taps one pixel after another: a long batch gives the processor
// many independent pixels to overlap, where a short one leaves it waiting on each stage's
// results (64 turned a 12 MP photo about a fifth faster than 4 did, on one thread).
inline constexpr int kFastBatch = 64;

// Up to kFastBatch pixels of one destination row. `window[i]` is the cell of tap
// (ix - 2, iy - 2) of pixel i, and cell rows are `stride` cells apart. A kernel sets
// `settled[i]` for each pixel and, where it is true, `out[i]`.
struct FastBatch {
  int count = 0;
  const YuvCell* window[kFastBatch];
  AxisOffset x[kFastBatch];
  AxisOffset y[kFastBatch];
  PixelWord out[kFastBatch];
  bool settled[kFastBatch];
};

using FastKernel = void (*)(FastBatch& batch, size_t stride, double boundScale);

void PlainKernel(FastBatch& batch, size_t stride, double boundScale);
void Avx2Kernel(FastBatch& batch, size_t stride, double boundScale);

}  // namespace pict
