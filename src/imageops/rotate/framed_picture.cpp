#include "imageops/rotate/framed_picture.h"

#include <algorithm>
#include <vector>

#include "imageops/float_image/premultiplied.h"
#include "imageops/float_image/yuv.h"

namespace pict {
namespace {

// Cell row r holds picture storage row r - 3 between three cells of fill on either side; the
// rows outside the picture are fill throughout. `write(r, x, word)` stores cell x of cell row
// r from the pixel word it stands for.
template <class Write>
void FrameRows(const Bitmap32& picture, PixelWord fill, int32_t stride, unsigned workers,
               const Write& write) {
  const int32_t w = picture.width;
  const int32_t h = picture.height;
  const int32_t cellRows = h + 2 + 2 * FloatImage::kBorder;
  ForEachRowBlock(cellRows, stride, workers, [&](int32_t begin, int32_t end) {
    for (int32_t r = begin; r < end; ++r) {
      const int32_t y = r - 1 - FloatImage::kBorder;
      const uint32_t* source =
          y < 0 || y >= h ? nullptr : picture.pixels.data() + static_cast<size_t>(y) * w;
      for (int32_t x = 0; x < stride; ++x) {
        const bool inside = source && x >= 3 && x < w + 3;
        write(r, x, inside ? source[x - 3] : fill);
      }
    }
  });
}

bool Fits(const Bitmap32& picture) {
  return picture.width >= 1 && picture.height >= 1 &&
         picture.pixels.size() ==
             static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
}

// Classifies every cell's window of kWindow x kWindow cells: first how the kWindow cells of its
// own row run (opaque or clear throughout), then whether kWindow rows from it upward agree.
void ClassifyWindows(PremultipliedFrame& frame, unsigned workers) {
  using Window = PremultipliedFrame::Window;
  constexpr int32_t n = PremultipliedFrame::kWindow;
  const int32_t stride = frame.colour.stride();
  const int32_t rows = static_cast<int32_t>(frame.alpha.size() / static_cast<size_t>(stride));
  std::vector<Window> across(frame.alpha.size(), Window::Mixed);
  ForEachRowBlock(rows, stride, workers, [&](int32_t begin, int32_t end) {
    for (int32_t r = begin; r < end; ++r) {
      // Cells of one kind from column c rightward, counted to at most n.
      int32_t opaque = 0, clear = 0;
      for (int32_t c = stride - 1; c >= 0; --c) {
        const float a = frame.alphaAt(c, r);
        opaque = a == 1.0f ? std::min(opaque + 1, n) : 0;
        clear = a == 0.0f ? std::min(clear + 1, n) : 0;
        across[frame.indexOf(c, r)] = opaque == n  ? Window::Opaque
                                      : clear == n ? Window::Clear
                                                   : Window::Mixed;
      }
    }
  });
  frame.window.assign(frame.alpha.size(), Window::Mixed);
  ForEachRowBlock(rows - n + 1, stride, workers, [&](int32_t begin, int32_t end) {
    for (int32_t r = begin; r < end; ++r)
      for (int32_t c = 0; c < stride; ++c) {
        Window kind = across[frame.indexOf(c, r)];
        for (int32_t j = 1; j < n && kind != Window::Mixed; ++j)
          if (across[frame.indexOf(c, r + j)] != kind) kind = Window::Mixed;
        frame.window[frame.indexOf(c, r)] = kind;
      }
  });
}

}  // namespace

Result<PremultipliedFrame> BuildPremultipliedFrame(const Bitmap32& picture, PixelWord fill,
                                                   unsigned workers) {
  if (!Fits(picture)) {
    return MakeError(ErrorCode::InvalidArgument,
                     "The picture has no pixels or does not match its size.");
  }
  auto allocated = FloatImage::Allocate(picture.width + 2, picture.height + 2);
  if (!allocated) return allocated.error();
  PremultipliedFrame frame{std::move(allocated).value(), {}, {}};
  frame.alpha.resize(frame.colour.cellCount());
  const int32_t stride = frame.colour.stride();
  FrameRows(picture, fill, stride, workers, [&](int32_t r, int32_t x, PixelWord word) {
    frame.colour.cell(x, r) = PremultipliedYuv(word);
    frame.alpha[static_cast<size_t>(r) * static_cast<size_t>(stride) + static_cast<size_t>(x)] =
        AlphaFraction(word);
  });
  ClassifyWindows(frame, workers);
  return frame;
}

Result<FloatImage> BuildFramedPicture(const Bitmap32& picture, PixelWord fill, unsigned workers) {
  const int32_t w = picture.width;
  const int32_t h = picture.height;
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
      const int32_t y = r - 1 - FloatImage::kBorder;
      if (y < 0 || y >= h) {
        std::fill(cells, cells + stride, background);
        continue;
      }
      const uint32_t* source = picture.pixels.data() + static_cast<size_t>(y) * w;
      std::fill(cells, cells + 3, background);
      for (int32_t x = 0; x < w; ++x) cells[x + 3] = RgbToYuv(source[x]);
      std::fill(cells + w + 3, cells + stride, background);
    }
  });
  return image;
}

}  // namespace pict
