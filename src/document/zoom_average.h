#pragma once
// The zoomed-out view's pixels: each one the average of a 2^-s x 2^-s block of the surface.
// A block of opaque pixels averages every byte on its own; a block with transparency weights
// each colour by its alpha (premultiplied), so that the hidden colour of a transparent pixel
// does not tint what the block shows.

#include <cstddef>
#include <cstdint>

#include "core/bitmap32.h"
#include "document/zoomed_view.h"

namespace pict {

// The average of any set of opaque pixels by the zoomed-out view's rule: every byte on its
// own, rounded to nearest with halves up. Up to 257 pixels.
class BlockAverage {
 public:
  void add(uint32_t pixel) {
    blueRed_ += pixel & 0x00FF00FFu;
    greenFourth_ += (pixel >> 8) & 0x00FF00FFu;
    ++count_;
  }
  // Whether every pixel added was opaque: the fourth bytes hold 255 minus alpha.
  bool opaque() const { return (greenFourth_ >> 16) == 0; }
  uint32_t value() const {
    const uint32_t half = count_ / 2;
    auto lane = [&](uint32_t sums, int shift) {
      return ((sums >> shift & 0xFFFF) + half) / count_;
    };
    return lane(blueRed_, 0) | lane(greenFourth_, 0) << 8 | lane(blueRed_, 16) << 16 |
           lane(greenFourth_, 16) << 24;
  }

 private:
  // Blue and red in 16-bit lanes of one word, green and the fourth byte in the other.
  uint32_t blueRed_ = 0, greenFourth_ = 0, count_ = 0;
};

// Below this many pixels read, an average is taken on the calling thread: a changed region on
// every mouse move must not pay for asking how many processors there are, let alone for
// starting threads.
inline constexpr int64_t kAveragePixelsWorthThreads = int64_t{1} << 18;

// The average of `rowCount` x `columns` pixels from column `left` of `rows` when some are not
// opaque: alpha is the mean alpha, and each colour the alpha-weighted mean, both rounded to
// nearest; a block with no alpha at all gives kTransparentPixel.
uint32_t AverageBlockWithAlpha(const uint32_t* const* rows, int32_t rowCount, int32_t left,
                               int32_t columns);

// Writes the display pixels of `area` (zoomed image coordinates at shift -3 to -1, inside the
// zoomed image) into `out`, rows top-down, `outStride` words apart: each block's average (see
// above), rounded to nearest, halves up, and where it is not opaque composed over the view's
// checkerboard. A block cut by the right or bottom edge of the surface averages only the
// pixels it holds.
void AverageZoomedArea(const Bitmap32& surface, int32_t zoomShift, ZoomRect area, uint32_t* out,
                       size_t outStride);

// The averages alone (not composed over the checkerboard) of `count` zoomed pixels of one
// zoomed row from rows of pixels of one's own: `rowCount` rows (2^-s, or fewer where the
// picture ends), whose first column starts the first block and of which `columns` columns
// exist.
void AverageZoomedRow(int32_t zoomShift, const uint32_t* const* rows, int32_t rowCount,
                      int32_t columns, uint32_t* out, int32_t count);

}  // namespace pict
