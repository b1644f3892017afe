#pragma once
// The frames of a rotation series: the picture turned by chosen angles, every frame on the same
// square canvas, the uncovered area in the colour of the picture's top-left pixel. The working
// image is built once and serves every frame.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "core/bitmap32.h"
#include "core/result.h"
#include "imageops/float_image/float_image.h"
#include "imageops/rotate/framed_picture.h"

namespace pict {

class RotationSeries {
 public:
  // Builds the working image of `image` in its frame of fill for the series canvas. Fails when
  // the canvas would exceed the size limits or memory runs out.
  static Result<RotationSeries> Prepare(const Bitmap32& image, unsigned workers = WorkerCount());

  int32_t side() const { return side_; }
  PixelWord fill() const { return fill_; }

  using FrameSink = std::function<Status(uint32_t degrees, const Bitmap32& frame)>;

  // Hands `sink` the side x side frame for a turn of each of `angles` clockwise on screen.
  // Angles that differ by whole quarter turns share one resampling, so the frames come in
  // groups: the group of each angle not yet seen, in the order given, its angles ascending.
  // Stops at the first failure of the sink, and fails when memory runs out.
  Status renderFrames(std::span<const uint32_t> angles, const FrameSink& sink) const;

 private:
  RotationSeries(FloatImage source, std::optional<PremultipliedFrame> premultiplied, int32_t side,
                 PixelWord fill, unsigned workers)
      : source_(std::move(source)),
        premultiplied_(std::move(premultiplied)),
        side_(side),
        fill_(fill),
        workers_(workers) {}

  FloatImage source_;
  // Built only for a picture with transparency (its top-left pixel, the fill, among it).
  std::optional<PremultipliedFrame> premultiplied_;
  int32_t side_;
  PixelWord fill_;
  unsigned workers_;
};

}  // namespace pict
