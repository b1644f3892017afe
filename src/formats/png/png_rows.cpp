#include "formats/png/png_rows.h"

#include "core/alpha.h"

namespace pict {
namespace {

// Adam7: the first column and the column step of each pass.
constexpr uint32_t kAdamFirstColumn[7] = {0, 4, 0, 2, 0, 1, 0};
constexpr uint32_t kAdamColumnStep[7] = {8, 8, 4, 4, 2, 2, 1};

// Calls `f` with each column; whole rows keep a plain loop the compiler can vectorise.
template <class F>
void ForColumns(size_t width, PngColumns columns, F f) {
  if (columns.step == 1 && columns.first == 0) {
    for (size_t x = 0; x < width; ++x) f(x);
  } else {
    for (size_t x = columns.first; x < width; x += columns.step) f(x);
  }
}

// Rounds `value` of `0 .. maximum` to the nearest of 0 .. 255.
constexpr uint32_t To8Bits(uint32_t value, uint32_t maximum) {
  return (value * 255 + maximum / 2) / maximum;
}

// One pixel of 16-bit red, green, blue, alpha samples; the constant maximum lets the divisions
// become multiplications.
PixelWord ConvertPixel16(const uint16_t* rgba) {
  constexpr uint32_t kMaximum = 65535;
  return MakePixelWithAlpha(To8Bits(rgba[0], kMaximum), To8Bits(rgba[1], kMaximum),
                            To8Bits(rgba[2], kMaximum), To8Bits(rgba[3], kMaximum));
}

}  // namespace

PngColumns AdamColumns(int pass) {
  return {kAdamFirstColumn[pass], kAdamColumnStep[pass]};
}

void ConvertRgba16(const uint16_t* rgba, size_t width, PngColumns columns, uint32_t* out) {
  ForColumns(width, columns, [=](size_t x) { out[x] = ConvertPixel16(rgba + x * 4); });
}

void SwizzleRgba8(uint32_t* row, size_t width, PngColumns columns) {
  ForColumns(width, columns, [&](size_t x) {
    const uint32_t rgba = row[x];  // bytes red, green, blue, alpha: a little-endian word
    row[x] = (~rgba & kTransparencyMask) | ((rgba & 0xFFu) << 16) | (rgba & 0xFF00u) |
             ((rgba >> 16) & 0xFFu);
  });
}

PngPalette::PngPalette(const spng_plte& plte, const spng_trns* trns) : entries_(plte.n_entries) {
  const uint32_t alphas = trns != nullptr ? trns->n_type3_entries : 0;
  for (uint32_t i = 0; i < entries_ && i < colours_.size(); ++i) {
    const spng_plte_entry& e = plte.entries[i];
    colours_[i] =
        MakePixelWithAlpha(e.red, e.green, e.blue, i < alphas ? trns->type3_alpha[i] : 255);
  }
}

size_t PngPalette::expand(const uint8_t* indices, uint8_t bitDepth, size_t width,
                          PngColumns columns, uint32_t* out) const {
  size_t strays = 0;
  auto put = [&](size_t x, uint32_t index) {
    strays += index >= entries_;
    out[x] = colours_[index];
  };
  if (bitDepth == 8) {
    ForColumns(width, columns, [&](size_t x) { put(x, indices[x]); });
    return strays;
  }
  // Packed from the most significant bit: pixel x sits in byte x * depth / 8.
  const uint32_t mask = (1u << bitDepth) - 1;
  const size_t perByte = 8 / bitDepth;
  ForColumns(width, columns, [&](size_t x) {
    const uint32_t shift = static_cast<uint32_t>(8 - bitDepth * (x % perByte + 1));
    put(x, (indices[x / perByte] >> shift) & mask);
  });
  return strays;
}

}  // namespace pict
