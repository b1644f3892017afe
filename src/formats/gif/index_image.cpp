/*
 * Prepares a picture's pixels for GIF coding as one byte per pixel. Pixels are first mapped to
 * palette indices, then the index buffer can be cropped to its non-transparent part and its rows
 * put in interlaced order. Both later steps rewrite the buffer in place, and cropping must come
 * first because interlacing needs the final width and height.
 */
#include "formats/gif/index_image.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/alpha.h"
#include "core/parallel.h"

namespace pict {
namespace {

bool AllTransparent(std::span<const uint8_t> run, uint8_t transparent) {
  return std::all_of(run.begin(), run.end(), [&](uint8_t v) { return v == transparent; });
}

}  // namespace

namespace {

// indexOf may be called from several threads at once, so it must not change shared state. Each
// block writes only its own rows of the output, which is sized beforehand.
template <class IndexOf>
IndexImage MapEachPixel(const Bitmap32& image, IndexOf indexOf) {
  IndexImage out{
      image.width, image.height,
      std::vector<uint8_t>(static_cast<size_t>(image.width) * static_cast<size_t>(image.height))};
  // Each row is mapped on its own, so the blocks may run side by side. A pixel's lookup costs
  // about an eighth of a cost unit; past eight threads the memory sets the pace.
  const unsigned workers = std::min(WorkerCount(), 8u);
  ForEachRowBlock(image.height, image.width / 8, workers, [&](int32_t firstRow, int32_t endRow) {
    for (int32_t y = firstRow; y < endRow; ++y) {
      const auto source = image.row(y);
      uint8_t* target = out.indices.data() + static_cast<size_t>(y) * out.width;
      for (size_t x = 0; x < source.size(); ++x) target[x] = indexOf(source[x]);
    }
  });
  return out;
}

}  // namespace

IndexImage MapToIndexImage(const Bitmap32& image, const LookupPalette& lookup) {
  return MapEachPixel(image, [&](PixelWord p) { return lookup.nearestIndex(p); });
}

IndexImage MapToIndexImage(const Bitmap32& image, const LookupPalette& lookup,
                           uint8_t transparent) {
  // The mask test comes before the lookup, so the colour stored in a masked pixel never matters.
  return MapEachPixel(
      image, [&](PixelWord p) { return IsMaskedOut(p) ? transparent : lookup.nearestIndex(p); });
}

// Uses the same mask test as the mapping with a transparent index, so the palette is built from
// just the pixels that will be looked up in it. The result is empty when every pixel is masked
// out.
std::vector<uint32_t> ShownPixels(std::span<const uint32_t> pixels) {
  std::vector<uint32_t> shown;
  shown.reserve(pixels.size());
  std::copy_if(pixels.begin(), pixels.end(), std::back_inserter(shown),
               [](uint32_t p) { return !IsMaskedOut(p); });
  return shown;
}

IndexRect CropToOpaque(std::span<uint8_t> indices, int32_t width, int32_t height,
                       uint8_t transparent) {
  const size_t w = static_cast<size_t>(width);
  auto row = [&](int32_t y) { return indices.subspan(static_cast<size_t>(y) * w, w); };

  int32_t top = 0;
  while (top < height && AllTransparent(row(top), transparent)) ++top;
  if (top == height) return {0, 0, 1, 1};  // the first byte already holds the transparent index
  int32_t bottom = height;
  while (AllTransparent(row(bottom - 1), transparent)) --bottom;

  // Columns: the leftmost and rightmost non-transparent index over the remaining rows.
  int32_t left = width;
  int32_t right = 0;
  for (int32_t y = top; y < bottom; ++y) {
    const auto r = row(y);
    const auto isOpaque = [&](uint8_t v) { return v != transparent; };
    const auto first = std::find_if(r.begin(), r.end(), isOpaque);
    if (first == r.end()) continue;
    const auto last = std::find_if(r.rbegin(), r.rend(), isOpaque);
    left = std::min(left, static_cast<int32_t>(first - r.begin()));
    // `right` is one past the last opaque column. With opaque pixels at columns 2 and 4 of a row,
    // left is 2, right is 5 and the width 3.
    right = std::max(right, static_cast<int32_t>(r.rend() - last));
  }

  const IndexRect rect{left, top, right - left, bottom - top};
  // Rows move towards the start and never overtake the row they are read from.
  for (int32_t y = 0; y < rect.height; ++y) {
    // Source and target can overlap when little is cropped, which memmove allows and memcpy does
    // not.
    std::memmove(indices.data() + static_cast<size_t>(y) * static_cast<size_t>(rect.width),
                 row(top + y).data() + left, static_cast<size_t>(rect.width));
  }
  return rect;
}

void InterlaceRows(std::span<uint8_t> indices, int32_t width, int32_t height) {
  struct Pass {
    int32_t first, step;
  };
  constexpr Pass kPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
  const size_t w = static_cast<size_t>(width);
  // The passes read rows that earlier writes have already replaced, so they read from a copy.
  const std::vector<uint8_t> source(indices.begin(), indices.begin() + w * height);
  size_t target = 0;
  // Ten rows are stored as 0, 8, 4, 2, 6, 1, 3, 5, 7, 9. In a low image a pass may have no rows,
  // as the second has none at a height of 4 or less.
  for (const Pass& pass : kPasses) {
    for (int32_t y = pass.first; y < height; y += pass.step) {
      std::memcpy(indices.data() + target * w, source.data() + static_cast<size_t>(y) * w, w);
      ++target;
    }
  }
}

}  // namespace pict
