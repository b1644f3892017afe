#pragma once
// The rotation's fast path, one per instruction set. Each forms the weights of both axes, the 18
// row sums and the three vertical sums in double with the bounds of fast_weights.cpp and gives
// false, leaving `out` alone, unless every rounding the reference makes is settled by the bounds:
// then `out` is the pixel the reference gives, bit for bit. Like the reference, they rely on the
// default floating-point environment: rounding to nearest, subnormals kept.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/color.h"
#include "imageops/float_image/fast_yuv.h"
#include "imageops/float_image/float_image.h"
#include "imageops/float_image/yuv.h"
#include "imageops/rotate/fast_weights.h"

namespace pict {

// `window` is the cell of tap (ix - 2, iy - 2); cell rows are `stride` cells apart.
using FastKernel = bool (*)(const YuvCell* window, size_t stride, const AxisOffset& x,
                            const AxisOffset& y, double boundScale, PixelWord& out);

bool PlainKernel(const YuvCell* window, size_t stride, const AxisOffset& x, const AxisOffset& y,
                 double boundScale, PixelWord& out);
bool Avx2Kernel(const YuvCell* window, size_t stride, const AxisOffset& x, const AxisOffset& y,
                double boundScale, PixelWord& out);

}  // namespace pict
