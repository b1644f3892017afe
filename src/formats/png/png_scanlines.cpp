/*
 * Turns rows of a picture into PNG scanlines, ready to be compressed. The write method takes a
 * band of file rows, has samplesOf unpack each into bytes and, for Paeth, has PredictRow replace
 * them with differences from their neighbours. The object is not changed by writing; working rows
 * live in the caller's scratch, so concurrent calls need separate scratch and output buffers.
 */
#include "formats/png/png_scanlines.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/alpha.h"

namespace pict {
namespace {

// The predictor of the PNG specification: of the sample to the left (a), above (b) and above
// to the left (c), the one nearest to a + b - c, ties going to a, then b.
uint8_t PaethPredictor(int a, int b, int c) {
  // With p = a + b - c, the distance from p to a reduces to |b - c|, and likewise for the others.
  // For a = 10, b = 20, c = 15 the distances are 5, 5 and 0, so c is chosen.
  const int pa = std::abs(b - c);
  const int pb = std::abs(a - c);
  const int pc = std::abs(a + b - 2 * c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

void PredictRow(const uint8_t* row, const uint8_t* above, size_t bytes, size_t bytesPerPixel,
                uint8_t* out) {
  // The first pixel has nothing to its left, so a and c are 0 and the predictor comes out as the
  // sample above.
  for (size_t i = 0; i < bytesPerPixel && i < bytes; ++i)
    out[i] = static_cast<uint8_t>(row[i] - PaethPredictor(0, above[i], 0));
  for (size_t i = bytesPerPixel; i < bytes; ++i) {
    // Neighbours are read from the unfiltered row, not from `out`; the difference wraps modulo
    // 256, so 3 - 5 is stored as 254.
    out[i] = static_cast<uint8_t>(
        row[i] - PaethPredictor(row[i - bytesPerPixel], above[i], above[i - bytesPerPixel]));
  }
}

}  // namespace

size_t PngBytesPerPixel(PngRowLayout layout) {
  return layout == PngRowLayout::Palette ? 1 : layout == PngRowLayout::Rgb ? 3 : 4;
}

// The picture is kept by reference, so it too must outlive this object.
PngScanlines::PngScanlines(const Bitmap32& image, int32_t top, PngRowLayout layout,
                           const PngColourIndex* palette, PngRowFilter filter)
    : image_(image),
      top_(top),
      layout_(layout),
      palette_(palette),
      filter_(filter),
      bytesPerPixel_(PngBytesPerPixel(layout)),
      rowBytes_(static_cast<size_t>(image.width) * bytesPerPixel_) {}

void PngScanlines::samplesOf(int32_t fileRow, uint8_t* out) const {
  const uint32_t* pixels = image_.row(top_ + fileRow).data();
  const size_t width = static_cast<size_t>(image_.width);
  if (layout_ == PngRowLayout::Palette) {
    for (size_t x = 0; x < width; ++x) out[x] = palette_->indexOf(pixels[x]);
  } else if (layout_ == PngRowLayout::Rgba) {
    for (size_t x = 0; x < width; ++x, out += 4) {
      out[0] = static_cast<uint8_t>(RedOf(pixels[x]));
      out[1] = static_cast<uint8_t>(GreenOf(pixels[x]));
      out[2] = static_cast<uint8_t>(BlueOf(pixels[x]));
      out[3] = static_cast<uint8_t>(AlphaOf(pixels[x]));
    }
  } else {
    for (size_t x = 0; x < width; ++x, out += 3) {
      out[0] = static_cast<uint8_t>(RedOf(pixels[x]));
      out[1] = static_cast<uint8_t>(GreenOf(pixels[x]));
      out[2] = static_cast<uint8_t>(BlueOf(pixels[x]));
    }
  }
}

void PngScanlines::write(int32_t first, int32_t end, uint8_t* out, uint8_t* scratch) const {
  if (filter_ == PngRowFilter::None) {
    for (int32_t y = first; y < end; ++y, out += scanlineBytes()) {
      out[0] = static_cast<uint8_t>(PngRowFilter::None);
      samplesOf(y, out + 1);
    }
    return;
  }
  uint8_t* above = scratch;
  uint8_t* row = scratch + rowBytes_;
  if (first == 0) {
    std::memset(above, 0, rowBytes_);
  } else {
    // A band starting lower down rebuilds its preceding row from the picture, so it needs nothing
    // from the band before.
    samplesOf(first - 1, above);
  }
  for (int32_t y = first; y < end; ++y, out += scanlineBytes()) {
    samplesOf(y, row);
    out[0] = static_cast<uint8_t>(PngRowFilter::Paeth);
    PredictRow(row, above, rowBytes_, bytesPerPixel_, out + 1);
    // Swapping pointers makes the current unfiltered samples the next row's `above` without
    // copying.
    std::swap(above, row);
  }
}

}  // namespace pict
