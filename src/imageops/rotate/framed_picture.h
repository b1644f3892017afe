#pragma once
// The working image a rotation resamples from: the picture in a frame of the fill colour.

#include <cstdint>
#include <vector>

#include "core/bitmap32.h"
#include "core/parallel.h"
#include "core/result.h"
#include "imageops/float_image/float_image.h"

namespace pict {

// A (width + 2) x (height + 2) working image: `picture` with a one-pixel frame of `fill`, and
// the border beyond it of `fill` too. These are all the cells the rotation's taps read of a
// canvas of any size that holds the picture with at least a pixel of `fill` around it, so
// the canvas itself is never made. Fails on a bitmap whose pixel count does not match its
// size, on an empty one, and when the memory cannot be had.
Result<FloatImage> BuildFramedPicture(const Bitmap32& picture, PixelWord fill,
                                      unsigned workers = WorkerCount());

// The same frame for a picture or fill with transparency: each cell's alpha fraction, and its
// colour cell multiplied by it (PremultipliedYuv). `alpha` holds one value per cell of
// `colour`, row by row, border included.
struct PremultipliedFrame {
  static constexpr int32_t kWindow = 6;  // the rotation's taps along each axis

  FloatImage colour;
  std::vector<float> alpha;
  // What the kWindow x kWindow cells from each cell rightward and upward hold, so that a pixel
  // asks once whether its taps meet any transparency (Mixed where they would leave the image).
  enum class Window : uint8_t { Mixed, Opaque, Clear };
  std::vector<Window> window;

  size_t indexOf(int32_t column, int32_t cellRow) const {
    return static_cast<size_t>(cellRow) * static_cast<size_t>(colour.stride()) +
           static_cast<size_t>(column);
  }
  float alphaAt(int32_t column, int32_t cellRow) const { return alpha[indexOf(column, cellRow)]; }
  Window windowAt(int32_t column, int32_t cellRow) const {
    return window[indexOf(column, cellRow)];
  }
};
Result<PremultipliedFrame> BuildPremultipliedFrame(const Bitmap32& picture, PixelWord fill,
                                                   unsigned workers = WorkerCount());

}  // namespace pict
