#pragma once
// How a picture is cut into MCUs and blocks. The picture is padded to whole MCUs by repeating
// its last column and last row; each MCU holds its luminance blocks (four with 2 x 2 sampling,
// else one) followed, for colour, by one Cb and one Cr block.

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/bitmap32.h"

namespace pict::jpeg {

enum class Component { Luminance, Cb, Cr };

struct FrameLayout {
  int32_t width = 0;  // the unpadded picture
  int32_t height = 0;
  bool greyscale = false;
  bool subsampled = false;  // luminance sampled 2 x 2 against chrominance
  int mcuSize = 8;          // 16 when subsampled
  int mcuColumns = 0;
  int mcuRows = 0;
  int lumaBlocksPerMcu = 1;
  int blocksPerMcu = 1;

  size_t mcuCount() const { return static_cast<size_t>(mcuColumns) * mcuRows; }
  size_t blockCount() const { return mcuCount() * blocksPerMcu; }
  Component componentOf(int blockInMcu) const {
    if (blockInMcu < lumaBlocksPerMcu) return Component::Luminance;
    return blockInMcu == lumaBlocksPerMcu ? Component::Cb : Component::Cr;
  }
};

FrameLayout MakeFrameLayout(int32_t width, int32_t height, bool greyscale, bool subsampled);

// Fills the level-shifted samples (value - 128) of every block of one row of MCUs, in coding
// order: blocksPerMcu x mcuColumns blocks of 64 values, each in row order.
void ExtractMcuRow(const Bitmap32& image, const FrameLayout& layout, int mcuRow,
                   std::span<int32_t> samples);

}  // namespace pict::jpeg
