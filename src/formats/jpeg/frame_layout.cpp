#include "formats/jpeg/frame_layout.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "formats/jpeg/jpeg_tables.h"

namespace pict::jpeg {
namespace {

constexpr int kBlockSide = 8;
constexpr int kLevelShift = 128;  // samples are coded centred on zero

// Fixed-point colour conversion with 16 fraction bits (the JFIF matrix); the right shifts round
// towards minus infinity. A line of eight pixels at a time in vector lanes: integer
// arithmetic, so the lanes give what one pixel at a time gives.
constexpr int kFractionBits = 16;
constexpr int32_t kHalf = 1 << (kFractionBits - 1);

// GCC warns that a 32-byte vector passed by value has another ABI without AVX, and reports it
// after the end of the file, out of reach of a push and pop; these helpers are all inlined
// into the two conversions below, so no call ever passes one.
#pragma GCC diagnostic ignored "-Wpsabi"
using Lanes = int32_t __attribute__((vector_size(32)));
constexpr int kLanes = 8;

struct Channels {
  Lanes r, g, b;
};
// The words' alpha is shifted out or masked off: only the colour bytes count.
[[gnu::always_inline]] inline Channels ChannelsOf(Lanes p) {
  return {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
}
[[gnu::always_inline]] inline Lanes Load(const uint32_t* pixels) {
  Lanes p;
  std::memcpy(&p, pixels, sizeof p);
  return p;
}
[[gnu::always_inline]] inline void Store(Lanes values, int32_t* out) {
  std::memcpy(out, &values, sizeof values);
}

[[gnu::always_inline]] inline Lanes Luma(Channels c) {
  return ((19595 * c.r + 38469 * c.g + 7471 * c.b + kHalf) >> kFractionBits) - kLevelShift;
}
[[gnu::always_inline]] inline Lanes ChromaBlue(Channels c) {
  return (32768 * c.b - 21709 * c.g - 11058 * c.r) >> kFractionBits;
}
[[gnu::always_inline]] inline Lanes ChromaRed(Channels c) {
  return (32768 * c.r - 27439 * c.g - 5328 * c.b) >> kFractionBits;
}

// One line of a luminance block from 8 pixels.
[[gnu::always_inline]] inline void LumaLine(const uint32_t* pixels, int32_t* out) {
  for (int i = 0; i < kBlockSide; i += kLanes) Store(Luma(ChannelsOf(Load(pixels + i))), out + i);
}

// The even lanes of the sixteen in `low` and `high`; GCC and clang spell the shuffle apart.
[[gnu::always_inline]] inline Lanes EvenLanes(Lanes low, Lanes high) {
#if defined(__clang__)
  return __builtin_shufflevector(low, high, 0, 2, 4, 6, 8, 10, 12, 14);
#else
  return __builtin_shuffle(low, high, Lanes{0, 2, 4, 6, 8, 10, 12, 14});
#endif
}

// One line of the Cb and the Cr block from 8 pixels, or from the even ones of 16 with 2 x 2
// sampling.
[[gnu::always_inline]] inline void ChromaLine(const uint32_t* pixels, bool subsampled, int32_t* cb,
                                              int32_t* cr) {
  for (int i = 0; i < kBlockSide; i += kLanes) {
    Lanes p;
    if (subsampled) {
      p = EvenLanes(Load(pixels + 2 * i), Load(pixels + 2 * i + kLanes));
    } else {
      p = Load(pixels + i);
    }
    const Channels c = ChannelsOf(p);
    Store(ChromaBlue(c), cb + i);
    Store(ChromaRed(c), cr + i);
  }
}

int RoundUp(int value, int multiple) {
  return (value + multiple - 1) / multiple * multiple;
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

namespace {

// The conversion compiled twice: for any x86-64 processor and for AVX2, whose 32-bit multiplies
// take one instruction where SSE2 needs several. Integer arithmetic gives the same samples
// either way.
[[gnu::always_inline]] inline void ConvertMcuRow(const Bitmap32& image, const FrameLayout& layout,
                                                 int mcuRow, std::span<int32_t> samples) {
  // MCUs wholly inside the picture read its rows in place; only the last one, where the
  // picture ends inside it, reads a copy padded by repeating the row's last pixel.
  const int wholeMcus = image.width / layout.mcuSize;
  std::array<uint32_t, 2 * kBlockSide> paddedEnd;
  const int chromaStep = layout.subsampled ? 2 : 1;  // chroma from the top-left of each 2 x 2
  for (int line = 0; line < layout.mcuSize; ++line) {
    const auto row = image.row(std::min(mcuRow * layout.mcuSize + line, image.height - 1));
    if (wholeMcus < layout.mcuColumns) {
      const auto end = row.subspan(static_cast<size_t>(wholeMcus) * layout.mcuSize);
      std::copy(end.begin(), end.end(), paddedEnd.begin());
      std::fill(paddedEnd.begin() + end.size(), paddedEnd.end(), row.back());
    }
    for (int mcu = 0; mcu < layout.mcuColumns; ++mcu) {
      int32_t* mcuSamples =
          samples.data() + static_cast<size_t>(mcu) * layout.blocksPerMcu * kBlockSize;
      const uint32_t* pixels =
          mcu < wholeMcus ? row.data() + mcu * layout.mcuSize : paddedEnd.data();
      // Luminance: blocks top left, top right, bottom left, bottom right.
      const int lumaBlockRow = line / kBlockSide;
      const int lumaBlocksAcross = layout.mcuSize / kBlockSide;
      int32_t* lumaLine = mcuSamples + lumaBlockRow * lumaBlocksAcross * kBlockSize +
                          (line % kBlockSide) * kBlockSide;
      for (int block = 0; block < lumaBlocksAcross; ++block)
        LumaLine(pixels + block * kBlockSide, lumaLine + block * kBlockSize);
      if (layout.greyscale || line % chromaStep != 0) continue;
      const int chromaLine = line / chromaStep;
      int32_t* cb = mcuSamples + layout.lumaBlocksPerMcu * kBlockSize + chromaLine * kBlockSide;
      ChromaLine(pixels, layout.subsampled, cb, cb + kBlockSize);
    }
  }
}

void ConvertMcuRowPlain(const Bitmap32& image, const FrameLayout& layout, int mcuRow,
                        std::span<int32_t> samples) {
  ConvertMcuRow(image, layout, mcuRow, samples);
}

[[gnu::target("avx2")]] void ConvertMcuRowAvx2(const Bitmap32& image, const FrameLayout& layout,
                                               int mcuRow, std::span<int32_t> samples) {
  ConvertMcuRow(image, layout, mcuRow, samples);
}

}  // namespace

void ExtractMcuRow(const Bitmap32& image, const FrameLayout& layout, int mcuRow,
                   std::span<int32_t> samples) {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  (avx2 ? ConvertMcuRowAvx2 : ConvertMcuRowPlain)(image, layout, mcuRow, samples);
}

}  // namespace pict::jpeg
