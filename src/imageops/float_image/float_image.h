#pragma once
// The working image of the resampling operations: one luminance and two chrominance values per
// pixel in single precision, framed by a border two cells wide that repeats the edge pixels, so
// that six-tap filters and neighbour operators can read past the edges without any test.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/bitmap32.h"
#include "core/parallel.h"
#include "core/result.h"

namespace pict {

struct YuvCell {
  float y, u, v;
};
static_assert(sizeof(YuvCell) == 12, "a cell is three packed floats");

// width x height interior pixels inside (width + 4) x (height + 4) cells. Rows keep the storage
// order of the Bitmap32 they come from: the first row is the bottom row of the picture. Interior
// pixel (x, storage row y) is cell (x + 2, y + 2).
//
// A freshly built image satisfies the border invariant: in every interior row cell columns 0
// and 1 equal column 2 and columns width + 2 and width + 3 equal column width + 1; cell rows 0
// and 1 copy row 2 and rows height + 2 and height + 3 copy row height + 1. Operations that write
// into an image say which cells they keep valid.
class FloatImage {
 public:
  static constexpr int32_t kBorder = 2;

  FloatImage() = default;
  FloatImage(FloatImage&&) = default;
  FloatImage& operator=(FloatImage&&) = default;

  // An image whose cells are not yet written; the caller fills every cell, interior and border.
  // Fails with a message when the memory cannot be had.
  static Result<FloatImage> Allocate(int32_t width, int32_t height);

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  // Cells per cell row.
  int32_t stride() const { return width_ + 2 * kBorder; }
  size_t cellCount() const {
    return static_cast<size_t>(stride()) * static_cast<size_t>(height_ + 2 * kBorder);
  }

  // Cell row r (0 .. height + 3), starting at cell column 0.
  YuvCell* cellRow(int32_t r) { return cells_.get() + static_cast<size_t>(r) * stride(); }
  const YuvCell* cellRow(int32_t r) const {
    return cells_.get() + static_cast<size_t>(r) * stride();
  }
  YuvCell& cell(int32_t column, int32_t r) { return cellRow(r)[column]; }
  const YuvCell& cell(int32_t column, int32_t r) const { return cellRow(r)[column]; }

  // Interior pixel in column x and storage row y, both counted from 0.
  YuvCell& at(int32_t x, int32_t y) { return cell(x + kBorder, y + kBorder); }
  const YuvCell& at(int32_t x, int32_t y) const { return cell(x + kBorder, y + kBorder); }

 private:
  struct FreeCells {
    size_t bytes = 0;
    void operator()(YuvCell* cells) const;
  };
  using Cells = std::unique_ptr<YuvCell[], FreeCells>;

  FloatImage(int32_t width, int32_t height, Cells cells)
      : width_(width), height_(height), cells_(std::move(cells)) {}

  int32_t width_ = 0;
  int32_t height_ = 0;
  Cells cells_;
};

// Restores the border invariant from the interior cells.
void FillBorder(FloatImage& image);

// Converts every pixel with RgbToYuv and fills the border. Fails on a bitmap whose pixel count
// does not match its size, on an empty one, and when the memory cannot be had. The work is
// split over up to `workers` threads; the result does not depend on their number.
Result<FloatImage> BuildFloatImage(const Bitmap32& pixels, unsigned workers = WorkerCount());

}  // namespace pict
