/*
 * Allocates the framed cell array, fills its border and converts a bitmap into it. BuildFloatImage
 * runs these in order: allocate, convert the interior rows in parallel, then copy the edges
 * outward once all rows are done. Code that writes interior cells itself has to call FillBorder
 * afterwards if later steps read past the edges.
 */
#include "imageops/float_image/float_image.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>

#include "core/grouped_number.h"
#include "core/large_buffer.h"
#include "core/translation.h"
#include "imageops/float_image/yuv.h"

namespace pict {

void FloatImage::FreeCells::operator()(YuvCell* cells) const {
  FreeLargeBuffer(cells, bytes);
}

Result<FloatImage> FloatImage::Allocate(int32_t width, int32_t height) {
  if (width < 1 || height < 1) {
    return MakeError(ErrorCode::InvalidArgument, "The working image needs at least one pixel.");
  }
  const size_t count =
      static_cast<size_t>(width + 2 * kBorder) * static_cast<size_t>(height + 2 * kBorder);
  // The deleter gets the byte count before there is a buffer, and reset keeps it, so the buffer is
  // freed with the size it was allocated with.
  Cells cells(nullptr, FreeCells{count * sizeof(YuvCell)});
  // A byte count that would wrap around skips the allocation and leaves the pointer null, ending
  // in the same error as exhausted memory.
  if (count <= SIZE_MAX / sizeof(YuvCell)) {
    try {
      cells.reset(static_cast<YuvCell*>(AllocateLargeBuffer(count * sizeof(YuvCell))));
    } catch (const std::bad_alloc&) {  // answered below
    }
  }
  if (!cells) {
    return MakeError(
        ErrorCode::TooLarge,
        Substitute(
            Tr("Message", "There is not enough memory for a working image of %1 x %2 pixels."),
            {GroupedNumber(width), GroupedNumber(height)}));
  }
  return FloatImage(width, height, std::move(cells));
}

// Columns come first, then whole rows including their new side cells, which also fills the
// corners. In a 1 x 1 image all 25 cells end up equal to the one pixel.
void FillBorder(FloatImage& image) {
  const int32_t w = image.width();
  const int32_t h = image.height();
  for (int32_t r = FloatImage::kBorder; r < h + FloatImage::kBorder; ++r) {
    YuvCell* row = image.cellRow(r);
    row[0] = row[1] = row[2];
    row[w + 2] = row[w + 3] = row[w + 1];
  }
  const YuvCell* bottom = image.cellRow(2);
  const YuvCell* top = image.cellRow(h + 1);
  for (int32_t r : {0, 1}) std::copy(bottom, bottom + image.stride(), image.cellRow(r));
  for (int32_t r : {h + 2, h + 3}) std::copy(top, top + image.stride(), image.cellRow(r));
}

Result<FloatImage> BuildFloatImage(const Bitmap32& pixels, unsigned workers) {
  const int32_t w = pixels.width;
  const int32_t h = pixels.height;
  // The row pointers below rely on this match to stay inside the pixel buffer.
  if (w < 1 || h < 1 || pixels.pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) {
    return MakeError(ErrorCode::InvalidArgument,
                     "The picture has no pixels or does not match its size.");
  }
  auto allocated = FloatImage::Allocate(w, h);
  if (!allocated) return allocated.error();
  FloatImage image = std::move(allocated).value();
  ForEachRowBlock(h, w, workers, [&](int32_t begin, int32_t end) {
    for (int32_t y = begin; y < end; ++y) {
      const uint32_t* source = pixels.pixels.data() + static_cast<size_t>(y) * w;
      YuvCell* cells = &image.at(0, y);
      for (int32_t x = 0; x < w; ++x) cells[x] = RgbToYuv(source[x]);
    }
  });
  FillBorder(image);
  return image;
}

}  // namespace pict
