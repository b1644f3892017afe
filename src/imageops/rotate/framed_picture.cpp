#include "imageops/rotate/framed_picture.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "imageops/float_image/premultiplied.h"
#include "imageops/float_image/yuv.h"

namespace pict {
namespace {

using Window = PremultipliedFrame::Window;

// The picture's storage row that cell row r holds, or nullptr for the rows of fill around it.
const uint32_t* PictureRowOf(const Bitmap32& picture, int32_t r) {
  const int32_t y = r - 1 - FloatImage::kBorder;
  if (y < 0 || y >= picture.height) return nullptr;
  return picture.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(picture.width);
}

// Cell row r holds picture storage row r - 3 between three cells of fill on either side; the
// rows outside the picture are fill throughout.
void FrameCellRow(const Bitmap32& picture, const YuvCell& background, int32_t r, YuvCell* cells) {
  const int32_t w = picture.width;
  const int32_t stride = FramedStride(w);
  const uint32_t* source = PictureRowOf(picture, r);
  if (source == nullptr) {
    std::fill(cells, cells + stride, background);
    return;
  }
  std::fill(cells, cells + 3, background);
  for (int32_t x = 0; x < w; ++x) cells[x + 3] = RgbToYuv(source[x]);
  std::fill(cells + w + 3, cells + stride, background);
}

// The same row premultiplied, with each cell's alpha fraction beside it.
void FramePremultipliedRow(const Bitmap32& picture, PixelWord fill, int32_t r, YuvCell* cells,
                           float* alpha) {
  const int32_t w = picture.width;
  const int32_t stride = FramedStride(w);
  const uint32_t* source = PictureRowOf(picture, r);
  for (int32_t x = 0; x < stride; ++x) {
    const bool inside = source != nullptr && x >= 3 && x < w + 3;
    const PixelWord word = inside ? source[x - 3] : fill;
    cells[x] = PremultipliedYuv(word);
    alpha[x] = AlphaFraction(word);
  }
}

// How the kWindow cells from each cell of one row rightward run: opaque or clear throughout.
void ClassifyAcross(const float* alpha, int32_t stride, Window* across) {
  constexpr int32_t n = PremultipliedFrame::kWindow;
  // Cells of one kind from column c rightward, counted to at most n.
  int32_t opaque = 0, clear = 0;
  for (int32_t c = stride - 1; c >= 0; --c) {
    const float a = alpha[c];
    opaque = a == 1.0f ? std::min(opaque + 1, n) : 0;
    clear = a == 0.0f ? std::min(clear + 1, n) : 0;
    across[c] = opaque == n ? Window::Opaque : clear == n ? Window::Clear : Window::Mixed;
  }
}

// A row's windows from the row classes of it and the kWindow - 1 rows above, `stride` apart.
void CombineWindows(const Window* across, size_t stride, int32_t columns, Window* window) {
  for (int32_t c = 0; c < columns; ++c) {
    Window kind = across[c];
    for (int32_t j = 1; j < PremultipliedFrame::kWindow && kind != Window::Mixed; ++j)
      if (across[static_cast<size_t>(j) * stride + static_cast<size_t>(c)] != kind)
        kind = Window::Mixed;
    window[c] = kind;
  }
}

// Classifies every cell's window of kWindow x kWindow cells: first how the kWindow cells of its
// own row run, then whether kWindow rows from it upward agree.
void ClassifyWindows(PremultipliedFrame& frame, unsigned workers) {
  constexpr int32_t n = PremultipliedFrame::kWindow;
  const int32_t stride = frame.colour.stride();
  const int32_t rows = static_cast<int32_t>(frame.alpha.size() / static_cast<size_t>(stride));
  std::vector<Window> across(frame.alpha.size(), Window::Mixed);
  ForEachRowBlock(rows, stride, workers, [&](int32_t begin, int32_t end) {
    for (int32_t r = begin; r < end; ++r)
      ClassifyAcross(&frame.alpha[frame.indexOf(0, r)], stride, &across[frame.indexOf(0, r)]);
  });
  frame.window.assign(frame.alpha.size(), Window::Mixed);
  ForEachRowBlock(rows - n + 1, stride, workers, [&](int32_t begin, int32_t end) {
    for (int32_t r = begin; r < end; ++r)
      CombineWindows(&across[frame.indexOf(0, r)], static_cast<size_t>(stride), stride,
                     &frame.window[frame.indexOf(0, r)]);
  });
}

bool Fits(const Bitmap32& picture) {
  return picture.width >= 1 && picture.height >= 1 &&
         picture.pixels.size() ==
             static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
}

Error Misfit() {
  return MakeError(ErrorCode::InvalidArgument,
                   "The picture has no pixels or does not match its size.");
}

}  // namespace

Result<PremultipliedFrame> BuildPremultipliedFrame(const Bitmap32& picture, PixelWord fill,
                                                   unsigned workers) {
  if (!Fits(picture)) return Misfit();
  auto allocated = FloatImage::Allocate(picture.width + 2, picture.height + 2);
  if (!allocated) return allocated.error();
  PremultipliedFrame frame{std::move(allocated).value(), {}, {}};
  frame.alpha.resize(frame.colour.cellCount());
  const int32_t stride = frame.colour.stride();
  ForEachRowBlock(FramedCellRows(picture.height), stride, workers, [&](int32_t begin, int32_t end) {
    for (int32_t r = begin; r < end; ++r)
      FramePremultipliedRow(picture, fill, r, frame.colour.cellRow(r),
                            &frame.alpha[frame.indexOf(0, r)]);
  });
  ClassifyWindows(frame, workers);
  return frame;
}

Result<FloatImage> BuildFramedPicture(const Bitmap32& picture, PixelWord fill, unsigned workers) {
  if (!Fits(picture)) return Misfit();
  auto allocated = FloatImage::Allocate(picture.width + 2, picture.height + 2);
  if (!allocated) return allocated.error();
  FloatImage image = std::move(allocated).value();
  const YuvCell background = RgbToYuv(fill);
  ForEachRowBlock(FramedCellRows(picture.height), image.stride(), workers,
                  [&](int32_t begin, int32_t end) {
                    for (int32_t r = begin; r < end; ++r)
                      FrameCellRow(picture, background, r, image.cellRow(r));
                  });
  return image;
}

FrameRows RowsOf(const FloatImage& frame, const PremultipliedFrame* premultiplied) {
  FrameRows rows;
  rows.cells = frame.cellRow(0);
  rows.stride = static_cast<size_t>(frame.stride());
  if (premultiplied != nullptr) {
    rows.cells = premultiplied->colour.cellRow(0);
    rows.alpha = premultiplied->alpha.data();
    rows.window = premultiplied->window.data();
  }
  return rows;
}

FramedBand::FramedBand(const Bitmap32& picture, PixelWord fill, int32_t capacity,
                       bool premultiplied)
    : picture_(picture), fill_(fill), capacity_(static_cast<size_t>(std::max(capacity, 1))) {
  rows_.stride = static_cast<size_t>(FramedStride(picture.width));
  const size_t cells = capacity_ * rows_.stride;
  // Every cell is written before it is read, so none is initialised here.
  cells_.reset(new YuvCell[cells]);
  rows_.cells = cells_.get();
  if (premultiplied) {
    alpha_.reset(new float[cells]);
    across_.reset(new Window[cells]);
    window_.reset(new Window[cells]);
    rows_.alpha = alpha_.get();
    rows_.window = window_.get();
  }
}

void FramedBand::convert(int32_t cellRow, size_t slot) {
  const size_t at = slotOffset(slot);
  if (!alpha_) {
    FrameCellRow(picture_, RgbToYuv(fill_), cellRow, &cells_[at]);
    return;
  }
  FramePremultipliedRow(picture_, fill_, cellRow, &cells_[at], &alpha_[at]);
  ClassifyAcross(&alpha_[at], static_cast<int32_t>(rows_.stride), &across_[at]);
}

void FramedBand::load(int32_t first, int32_t end) {
  end = std::min(end, first + static_cast<int32_t>(capacity_));
  // Rows held already, from `first` on, move to the front.
  const int32_t keptFirst = std::max(first, rows_.first);
  const int32_t keptEnd = std::min(end, end_);
  int32_t next = first;
  if (keptFirst == first && keptEnd > keptFirst) {
    const size_t from = slotOffset(static_cast<size_t>(keptFirst - rows_.first));
    const size_t count = static_cast<size_t>(keptEnd - keptFirst) * rows_.stride;
    if (from != 0) {
      std::memmove(&cells_[0], &cells_[from], count * sizeof(YuvCell));
      if (alpha_) {
        std::memmove(&alpha_[0], &alpha_[from], count * sizeof(float));
        std::memmove(&across_[0], &across_[from], count * sizeof(Window));
      }
    }
    next = keptEnd;
  }
  for (int32_t r = next; r < end; ++r) convert(r, static_cast<size_t>(r - first));
  rows_.first = first;
  end_ = end;
  if (!alpha_) return;
  const auto columns = static_cast<int32_t>(rows_.stride);
  for (int32_t r = first; r + PremultipliedFrame::kWindow <= end; ++r) {
    const size_t at = slotOffset(static_cast<size_t>(r - first));
    CombineWindows(&across_[at], rows_.stride, columns, &window_[at]);
  }
}

}  // namespace pict
