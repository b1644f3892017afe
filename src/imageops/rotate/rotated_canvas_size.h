#pragma once
// The padded canvas of a rotation: the bounding box of the turned picture, measured before the
// quarter turns, with margins that are whole numbers of pixels on both sides.

#include <cstdint>

#include "imageops/rotate/split_rotation_angle.h"

namespace pict {

struct CanvasSize {
  int64_t width = 0;
  int64_t height = 0;
};

// The canvas for a width x height picture (both at least 1) turned by `split`. The picture
// sits centred in it with at least one pixel of margin on every side, which the resampler
// needs: along the longer side of a thin picture, turned near an odd multiple of 45 degrees,
// the bounding box alone can be shorter than the picture, and then the canvas is widened.
CanvasSize RotatedCanvasSize(int64_t width, int64_t height, const RotationSplit& split);

}  // namespace pict
