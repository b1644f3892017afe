#pragma once
// The working image a rotation resamples from: the picture in a frame of the fill colour.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/bitmap32.h"
#include "core/parallel.h"
#include "core/result.h"
#include "imageops/float_image/float_image.h"

namespace pict {

// Cell rows of the frame of a width x height picture: the picture's storage rows with three
// cells of fill before and after each, and three rows of fill below and above it.
inline int32_t FramedCellRows(int32_t height) {
  return height + 2 + 2 * FloatImage::kBorder;
}
inline int32_t FramedStride(int32_t width) {
  return width + 2 + 2 * FloatImage::kBorder;
}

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

// What the rotation reads of consecutive cell rows of a frame, whole or in part: the colour
// cells, and for a frame with transparency the alpha and window class of each cell beside them.
struct FrameRows {
  const YuvCell* cells = nullptr;  // cell row `first`, cell column 0
  const float* alpha = nullptr;
  const PremultipliedFrame::Window* window = nullptr;
  size_t stride = 0;
  int32_t first = 0;

  size_t offset(int32_t column, int32_t cellRow) const {
    return static_cast<size_t>(cellRow - first) * stride + static_cast<size_t>(column);
  }
  const YuvCell* cellRow(int32_t r) const { return cells + offset(0, r); }
};

FrameRows RowsOf(const FloatImage& frame, const PremultipliedFrame* premultiplied);

// A few consecutive cell rows of the frame, made from the picture as the rotation climbs
// through it, so that the whole frame never exists at once. The picture and the fill must
// outlive it.
class FramedBand {
 public:
  // Room for `capacity` cell rows; with `premultiplied`, the alpha and window classes too.
  // Throws std::bad_alloc when the memory cannot be had.
  FramedBand(const Bitmap32& picture, PixelWord fill, int32_t capacity, bool premultiplied);

  // Holds cell rows [first, end) (at most `capacity` of them) afterwards. Rows it holds already
  // are moved down rather than converted again. Window classes are valid for the rows that
  // have kWindow - 1 held rows above them.
  void load(int32_t first, int32_t end);
  const FrameRows& rows() const { return rows_; }

 private:
  void convert(int32_t cellRow, size_t slot);
  size_t slotOffset(size_t slot) const { return slot * rows_.stride; }

  const Bitmap32& picture_;
  PixelWord fill_;
  size_t capacity_;
  int32_t end_ = 0;  // rows_.first .. end_ are held
  std::unique_ptr<YuvCell[]> cells_;
  std::unique_ptr<float[]> alpha_;
  std::unique_ptr<PremultipliedFrame::Window[]> across_, window_;
  FrameRows rows_;
};

}  // namespace pict
