// Error diffusion to a palette. Each neighbour is clamped after every share it receives, so the
// shares must arrive in the order of the scan; the loop is strictly serial for that reason. The
// pixel being mapped and its lower neighbours are kept unpacked in two row buffers, and only the
// chosen palette colours are written back.

#include <algorithm>
#include <array>
#include <vector>

#include "formats/palette.h"

namespace pict {
namespace {

// Weights out of 16 for the neighbours of the pixel being mapped.
constexpr int kWeightNext = 7;        // same row, next column
constexpr int kWeightBelow = 5;       // next row, same column
constexpr int kWeightBelowRight = 3;  // next row, next column
constexpr int kWeightBelowLeft = 1;   // next row, previous column

// shares[k][e + 255] is the signed share of an error e for weight k: the rounded amount
// (|e| x k + 8) / 16 with the sign of e.
struct ShareTable {
  std::array<std::array<int16_t, 511>, 8> shares{};
  constexpr ShareTable() {
    for (int k = 0; k < 8; ++k) {
      for (int e = -255; e <= 255; ++e) {
        const int amount = ((e < 0 ? -e : e) * k + 8) >> 4;
        shares[k][e + 255] = static_cast<int16_t>(e >= 0 ? amount : -amount);
      }
    }
  }
};
constexpr ShareTable kShareTable;

struct Rgb {
  int r;
  int g;
  int b;
};

int Clamp255(int v) {
  return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// A share moves a channel in one direction only, so clamping to 0..255 is the same as the
// separate upper bound for a positive error and lower bound for a negative one.
void Pass(Rgb& neighbour, const Rgb& error, int weight) {
  const auto& share = kShareTable.shares[weight];
  neighbour.r = Clamp255(neighbour.r + share[error.r + 255]);
  neighbour.g = Clamp255(neighbour.g + share[error.g + 255]);
  neighbour.b = Clamp255(neighbour.b + share[error.b + 255]);
}

void Unpack(const uint32_t* pixels, size_t n, Rgb* out) {
  for (size_t i = 0; i < n; ++i) {
    out[i] = {static_cast<int>(RedOf(pixels[i])), static_cast<int>(GreenOf(pixels[i])),
              static_cast<int>(BlueOf(pixels[i]))};
  }
}

}  // namespace

void DitherToPalette(int32_t width, int32_t height, std::span<uint32_t> pixels,
                     const PaletteTable& table, const LookupPalette& lookup) {
  if (width <= 0 || height <= 0) return;
  const size_t w = static_cast<size_t>(width);
  const size_t rows = std::min(static_cast<size_t>(height), pixels.size() / w);
  if (rows == 0) return;
  std::vector<Rgb> current(w);
  std::vector<Rgb> next(w);
  Unpack(pixels.data(), w, current.data());
  for (size_t row = 0; row < rows; ++row) {
    uint32_t* out = pixels.data() + row * w;
    const bool hasNext = row + 1 < rows;
    if (hasNext) Unpack(out + w, w, next.data());
    for (size_t x = 0; x < w; ++x) {
      const Rgb& p = current[x];
      const uint32_t q = table[lookup.NearestIndex(MakePixel(
          static_cast<uint32_t>(p.r), static_cast<uint32_t>(p.g), static_cast<uint32_t>(p.b)))];
      out[x] = q;
      const Rgb error{p.r - static_cast<int>(RedOf(q)), p.g - static_cast<int>(GreenOf(q)),
                      p.b - static_cast<int>(BlueOf(q))};
      if (x + 1 < w) Pass(current[x + 1], error, kWeightNext);
      if (hasNext) {
        Pass(next[x], error, kWeightBelow);
        if (x + 1 < w) Pass(next[x + 1], error, kWeightBelowRight);
        if (x > 0) Pass(next[x - 1], error, kWeightBelowLeft);
      }
    }
    current.swap(next);
  }
}

}  // namespace pict
