#pragma once
// The frames of a rotation series: the picture turned by chosen angles, every frame on the same
// square canvas, the uncovered area in the colour of the picture's top-left pixel. The working
// image is built once and serves every frame.

#include <cstdint>

#include "core/bitmap32.h"
#include "core/result.h"
#include "imageops/float_image/float_image.h"

namespace pict {

class RotationSeries {
 public:
  // Places `image` on the series canvas and builds the working image. Fails when the canvas
  // would exceed the size limits or memory runs out.
  static Result<RotationSeries> Prepare(const Bitmap32& image,
                                        unsigned workers = DefaultWorkerCount());

  int32_t side() const { return source_.width(); }
  PixelWord fill() const { return fill_; }

  // The side x side frame for a turn of `degrees` clockwise on screen.
  Result<Bitmap32> frame(uint32_t degrees) const;

 private:
  RotationSeries(FloatImage source, int32_t width, int32_t height, PixelWord fill, unsigned workers)
      : source_(std::move(source)),
        width_(width),
        height_(height),
        fill_(fill),
        workers_(workers) {}

  FloatImage source_;
  int32_t width_;
  int32_t height_;
  PixelWord fill_;
  unsigned workers_;
};

}  // namespace pict
