#include "formats/png/png_rows.h"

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

// One channel composed over the background's channel at the sample's own precision, then
// rounded to 8 bits.
constexpr uint32_t Compose(uint32_t sample, uint32_t alpha, uint32_t background, uint32_t maximum) {
  const uint64_t mixed =
      (uint64_t{sample} * alpha + uint64_t{background} * (maximum - alpha) + maximum / 2) / maximum;
  return To8Bits(static_cast<uint32_t>(mixed), maximum);
}

// One pixel of red, green, blue, alpha samples (each 0 .. kMaximum); the constant lets the
// divisions become multiplications.
template <uint32_t kMaximum, class Sample>
PixelWord ConvertPixel(const Sample* rgba, bool translucent, uint32_t bgRed, uint32_t bgGreen,
                       uint32_t bgBlue) {
  const uint32_t alpha = rgba[3];
  if (!translucent || alpha == kMaximum) {
    return MakePixel(To8Bits(rgba[0], kMaximum), To8Bits(rgba[1], kMaximum),
                     To8Bits(rgba[2], kMaximum));
  }
  return MakePixel(Compose(rgba[0], alpha, bgRed, kMaximum),
                   Compose(rgba[1], alpha, bgGreen, kMaximum),
                   Compose(rgba[2], alpha, bgBlue, kMaximum));
}

template <uint32_t kMaximum, class Sample>
void ConvertRgba(const Sample* rgba, size_t width, PngColumns columns, bool translucent,
                 PixelWord background, uint32_t* out) {
  constexpr uint32_t kScale = kMaximum / 255;  // the background widened to the samples' precision
  const uint32_t bgRed = RedOf(background) * kScale;
  const uint32_t bgGreen = GreenOf(background) * kScale;
  const uint32_t bgBlue = BlueOf(background) * kScale;
  ForColumns(width, columns, [=](size_t x) {
    out[x] = ConvertPixel<kMaximum>(rgba + x * 4, translucent, bgRed, bgGreen, bgBlue);
  });
}

}  // namespace

PngColumns AdamColumns(int pass) {
  return {kAdamFirstColumn[pass], kAdamColumnStep[pass]};
}

void ConvertRgba8(const uint8_t* rgba, size_t width, PngColumns columns, const SampleFormat& format,
                  uint32_t* out) {
  ConvertRgba<255>(rgba, width, columns, format.translucent, format.background, out);
}

void ConvertRgba16(const uint16_t* rgba, size_t width, PngColumns columns,
                   const SampleFormat& format, uint32_t* out) {
  ConvertRgba<65535>(rgba, width, columns, format.translucent, format.background, out);
}

void SwizzleRgba8(uint32_t* row, size_t width, PngColumns columns) {
  ForColumns(width, columns, [&](size_t x) {
    const uint32_t rgba = row[x];  // bytes red, green, blue, alpha: a little-endian word
    row[x] = ((rgba & 0xFFu) << 16) | (rgba & 0xFF00u) | ((rgba >> 16) & 0xFFu);
  });
}

PngPalette::PngPalette(const spng_plte& plte, const spng_trns* trns, PixelWord background)
    : entries_(plte.n_entries) {
  const uint32_t alphas = trns != nullptr ? trns->n_type3_entries : 0;
  for (uint32_t i = 0; i < entries_ && i < colours_.size(); ++i) {
    const spng_plte_entry& e = plte.entries[i];
    const uint8_t rgba[4] = {e.red, e.green, e.blue,
                             i < alphas ? trns->type3_alpha[i] : uint8_t{255}};
    colours_[i] =
        ConvertPixel<255>(rgba, true, RedOf(background), GreenOf(background), BlueOf(background));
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
