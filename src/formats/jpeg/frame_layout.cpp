/*
 * Works out how a picture divides into MCUs and converts one row of them at a time into samples
 * centred on zero, stored block after block. ExtractMcuRow takes its offsets from the layout, so
 * the layout must have been made for the same image, and `samples` must hold mcuColumns x
 * blocksPerMcu blocks. Edge pixels are repeated to fill partial MCUs.
 */
#include "formats/jpeg/frame_layout.h"

#include <algorithm>
#include <vector>

#include "formats/jpeg/jpeg_tables.h"

namespace pict::jpeg {
namespace {

constexpr int kBlockSide = 8;
constexpr int kLevelShift = 128;  // samples are coded centred on zero

// Fixed-point colour conversion with 16 fraction bits (the JFIF matrix); the right shifts round
// towards minus infinity.
constexpr int kFractionBits = 16;
constexpr int32_t kHalf = 1 << (kFractionBits - 1);

int32_t Luma(uint32_t p) {
  const int32_t r = RedOf(p), g = GreenOf(p), b = BlueOf(p);
  // The weights add up to 65535, and the added half still brings white to 255, so results run from
  // -128 to 127.
  return ((19595 * r + 38469 * g + 7471 * b + kHalf) >> kFractionBits) - kLevelShift;
}
int32_t ChromaBlue(uint32_t p) {
  const int32_t r = RedOf(p), g = GreenOf(p), b = BlueOf(p);
  // The weights add up to 1, so a grey pixel gives 0 after the shift. The result is already
  // centred on zero and needs no level shift; the same holds for ChromaRed.
  return (32768 * b - 21709 * g - 11058 * r) >> kFractionBits;
}
int32_t ChromaRed(uint32_t p) {
  const int32_t r = RedOf(p), g = GreenOf(p), b = BlueOf(p);
  return (32768 * r - 27439 * g - 5328 * b) >> kFractionBits;
}

int RoundUp(int value, int multiple) {
  return (value + multiple - 1) / multiple * multiple;
}

// One padded picture row: the image row, its last pixel repeated to the padded width.
void PaddedRow(const Bitmap32& image, int y, std::span<uint32_t> out) {
  // Lines below the picture reuse its last row. The image must have at least one row and one
  // column.
  const auto row = image.row(std::min(y, image.height - 1));
  std::copy(row.begin(), row.end(), out.begin());
  std::fill(out.begin() + image.width, out.end(), row.back());
}

}  // namespace

FrameLayout MakeFrameLayout(int32_t width, int32_t height, bool greyscale, bool subsampled) {
  FrameLayout layout;
  layout.width = width;
  layout.height = height;
  layout.greyscale = greyscale;
  // Greyscale has no chroma to reduce, so it overrides subsampling and keeps MCUs of one block.
  layout.subsampled = subsampled && !greyscale;
  layout.mcuSize = layout.subsampled ? 2 * kBlockSide : kBlockSide;
  // A width of 17 with 16-pixel MCUs rounds up to 32 and gives 2 columns.
  layout.mcuColumns = RoundUp(width, layout.mcuSize) / layout.mcuSize;
  layout.mcuRows = RoundUp(height, layout.mcuSize) / layout.mcuSize;
  layout.lumaBlocksPerMcu = layout.subsampled ? 4 : 1;
  layout.blocksPerMcu = layout.lumaBlocksPerMcu + (greyscale ? 0 : 2);
  return layout;
}

void ExtractMcuRow(const Bitmap32& image, const FrameLayout& layout, int mcuRow,
                   std::span<int32_t> samples) {
  const int paddedWidth = layout.mcuColumns * layout.mcuSize;
  std::vector<uint32_t> row(static_cast<size_t>(paddedWidth));
  const int chromaStep = layout.subsampled ? 2 : 1;  // chroma from the top-left of each 2 x 2
  for (int line = 0; line < layout.mcuSize; ++line) {
    PaddedRow(image, mcuRow * layout.mcuSize + line, row);
    for (int mcu = 0; mcu < layout.mcuColumns; ++mcu) {
      int32_t* mcuSamples =
          samples.data() + static_cast<size_t>(mcu) * layout.blocksPerMcu * kBlockSize;
      const uint32_t* pixels = row.data() + mcu * layout.mcuSize;
      // Luminance: blocks top left, top right, bottom left, bottom right.
      const int lumaBlockRow = line / kBlockSide;
      int32_t* lumaLine = mcuSamples + (lumaBlockRow * (layout.mcuSize / kBlockSide)) * kBlockSize +
                          (line % kBlockSide) * kBlockSide;
      for (int x = 0; x < layout.mcuSize; ++x)
        lumaLine[(x / kBlockSide) * kBlockSize + x % kBlockSide] = Luma(pixels[x]);
      if (layout.greyscale || line % chromaStep != 0) continue;
      const int chromaLine = line / chromaStep;
      int32_t* cb = mcuSamples + layout.lumaBlocksPerMcu * kBlockSize + chromaLine * kBlockSide;
      int32_t* cr = cb + kBlockSize;
      for (int x = 0; x < kBlockSide; ++x) {
        cb[x] = ChromaBlue(pixels[x * chromaStep]);
        cr[x] = ChromaRed(pixels[x * chromaStep]);
      }
    }
  }
}

}  // namespace pict::jpeg
