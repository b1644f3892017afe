#pragma once
// Turns the rows libspng decodes into pixel words with their alpha: 8- and 16-bit red, green,
// blue and alpha samples, or palette indices looked up in the palette. An interlaced file's
// scanline holds only the columns of its pass, so each conversion writes only those.

#include <array>
#include <cstddef>
#include <cstdint>

#include <spng.h>

#include "core/color.h"

namespace pict {

// The columns of a row that one scanline holds: every column, or every `step`-th from `first`.
struct PngColumns {
  uint32_t first = 0;
  uint32_t step = 1;
};

// The columns of Adam7 pass `pass` (0 .. 6).
PngColumns AdamColumns(int pass);

// 16-bit red, green, blue and alpha samples, each rounded to 8 bits. `rgba` holds the samples
// of a whole row at their columns; the row's words at `columns` are written.
void ConvertRgba16(const uint16_t* rgba, size_t width, PngColumns columns, uint32_t* out);

// 8-bit samples decoded into the row's own words need no arithmetic beyond moving bytes: red
// and blue change places and alpha becomes the top byte's 255 minus alpha, which is 0 for an
// opaque pixel, as it always was.
void SwizzleRgba8(uint32_t* row, size_t width, PngColumns columns);

// The colour of each palette entry with its tRNS alpha. An index past the palette's end has no
// colour: it reads as opaque black and is counted.
class PngPalette {
 public:
  PngPalette(const spng_plte& plte, const spng_trns* trns);

  // `indices` holds a row of `bitDepth`-bit indices packed as the file stores them, the
  // pixels at `columns` among them. Writes those pixels and returns how many indices lie past
  // the palette's end.
  size_t expand(const uint8_t* indices, uint8_t bitDepth, size_t width, PngColumns columns,
                uint32_t* out) const;

 private:
  std::array<PixelWord, 256> colours_{};
  uint32_t entries_ = 0;
};

}  // namespace pict
