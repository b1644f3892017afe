// Error diffusion to a palette. Each neighbour is clamped after every share it receives, so the
// shares must arrive in the order of the scan; the loop below is strictly serial for that reason.

#include <algorithm>
#include <cstdlib>

#include "formats/palette.h"

namespace pict {
namespace {

// Weights out of 16 for the neighbours of the pixel being mapped.
constexpr int kWeightNext = 7;        // same row, next column
constexpr int kWeightBelow = 5;       // next row, same column
constexpr int kWeightBelowRight = 3;  // next row, next column
constexpr int kWeightBelowLeft = 1;   // next row, previous column

struct ChannelErrors {
  int red;
  int green;
  int blue;
};

int Spread(int value, int error, int weight) {
  const int amount = (std::abs(error) * weight + 8) >> 4;
  if (error >= 0) return value + amount > 255 ? 255 : value + amount;
  return value - amount < 0 ? 0 : value - amount;
}

// Adds one weighted share of the error to a neighbour; the neighbour's top byte becomes 0.
void Pass(uint32_t& pixel, const ChannelErrors& e, int weight) {
  const int r = Spread(static_cast<int>(RedOf(pixel)), e.red, weight);
  const int g = Spread(static_cast<int>(GreenOf(pixel)), e.green, weight);
  const int b = Spread(static_cast<int>(BlueOf(pixel)), e.blue, weight);
  pixel = MakePixel(static_cast<uint32_t>(r), static_cast<uint32_t>(g), static_cast<uint32_t>(b));
}

}  // namespace

void DitherToPalette(int32_t width, int32_t height, std::span<uint32_t> pixels,
                     const PaletteTable& table, const LookupPalette& lookup) {
  if (width <= 0 || height <= 0) return;
  const size_t w = static_cast<size_t>(width);
  const size_t rows = std::min(static_cast<size_t>(height), pixels.size() / w);
  for (size_t row = 0; row < rows; ++row) {
    uint32_t* current = pixels.data() + row * w;
    uint32_t* next = row + 1 < rows ? current + w : nullptr;
    for (size_t x = 0; x < w; ++x) {
      const uint32_t p = current[x];
      const uint32_t q = table[lookup.NearestIndex(p)];
      current[x] = q;
      const ChannelErrors e{static_cast<int>(RedOf(p)) - static_cast<int>(RedOf(q)),
                            static_cast<int>(GreenOf(p)) - static_cast<int>(GreenOf(q)),
                            static_cast<int>(BlueOf(p)) - static_cast<int>(BlueOf(q))};
      if (x + 1 < w) Pass(current[x + 1], e, kWeightNext);
      if (next) {
        Pass(next[x], e, kWeightBelow);
        if (x + 1 < w) Pass(next[x + 1], e, kWeightBelowRight);
        if (x > 0) Pass(next[x - 1], e, kWeightBelowLeft);
      }
    }
  }
}

}  // namespace pict
