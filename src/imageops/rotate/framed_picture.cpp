/*
 * Converts the picture to floating-point YUV cells with the fill colour all round. Whole cell rows
 * are written in parallel blocks, each row by one block alone, so the workers share only data they
 * read.
 */
#include "imageops/rotate/framed_picture.h"

#include <algorithm>

#include "imageops/float_image/yuv.h"

namespace pict {

Result<FloatImage> BuildFramedPicture(const Bitmap32& picture, PixelWord fill, unsigned workers) {
  const int32_t w = picture.width;
  const int32_t h = picture.height;
  // The signs are tested first, so a negative size never reaches the casts, and the product is
  // formed in size_t.
  if (w < 1 || h < 1 || picture.pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) {
    return MakeError(ErrorCode::InvalidArgument,
                     "The picture has no pixels or does not match its size.");
  }
  auto allocated = FloatImage::Allocate(w + 2, h + 2);
  if (!allocated) return allocated.error();
  FloatImage image = std::move(allocated).value();
  const YuvCell background = RgbToYuv(fill);
  const int32_t cellRows = h + 2 + 2 * FloatImage::kBorder;
  const int32_t stride = image.stride();
  // Cell row r holds picture storage row r - 3 between three cells of fill on either side;
  // the rows outside the picture are fill throughout.
  ForEachRowBlock(cellRows, stride, workers, [&](int32_t begin, int32_t end) {
    for (int32_t r = begin; r < end; ++r) {
      YuvCell* cells = image.cellRow(r);
      // For a picture 4 rows high there are 10 cell rows: r = 3 to 6 give y = 0 to 3, the others
      // fill.
      const int32_t y = r - 1 - FloatImage::kBorder;
      if (y < 0 || y >= h) {
        std::fill(cells, cells + stride, background);
        continue;
      }
      const uint32_t* source = picture.pixels.data() + static_cast<size_t>(y) * w;
      std::fill(cells, cells + 3, background);
      for (int32_t x = 0; x < w; ++x) cells[x + 3] = RgbToYuv(source[x]);
      // Running to the stride leaves no cell of the row unwritten.
      std::fill(cells + w + 3, cells + stride, background);
    }
  });
  return image;
}

}  // namespace pict
