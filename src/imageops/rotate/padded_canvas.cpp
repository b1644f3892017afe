/*
 * Fills a canvas with one colour, then copies the picture's rows over it in parallel blocks. Each
 * picture row has a canvas row of its own, so no two workers write the same pixels.
 */
#include "imageops/rotate/padded_canvas.h"

#include <algorithm>

namespace pict {

Bitmap32 PlaceOnCanvas(const Bitmap32& picture, int32_t canvasWidth, int32_t canvasHeight,
                       int32_t left, int32_t bottom, PixelWord fill, unsigned workers) {
  Bitmap32 canvas(canvasWidth, canvasHeight, fill);
  const size_t stride = static_cast<size_t>(canvasWidth);
  const size_t pictureStride = static_cast<size_t>(picture.width);
  ForEachRowBlock(picture.height, picture.width, workers, [&](int32_t first, int32_t end) {
    for (int32_t row = first; row < end; ++row) {
      const uint32_t* in = picture.pixels.data() + static_cast<size_t>(row) * pictureStride;
      // With canvasWidth 10, left 2 and bottom 3, picture row 1 starts at pixel 4 * 10 + 2 = 42.
      uint32_t* out = canvas.pixels.data() + static_cast<size_t>(row + bottom) * stride +
                      static_cast<size_t>(left);
      std::copy(in, in + pictureStride, out);
    }
  });
  return canvas;
}

}  // namespace pict
