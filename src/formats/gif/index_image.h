#pragma once
// The palette-index form of a picture that GIF image data codes: one byte per pixel, rows from
// the top of the picture down, packed without gaps. Shared by the single-image and the
// animated GIF writers.

#include <cstdint>
#include <span>
#include <vector>

#include "core/bitmap32.h"
#include "formats/palette/palette.h"

namespace pict {

struct IndexImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> indices;
};

// The nearest palette entry of every pixel, without dithering.
IndexImage MapToIndexImage(const Bitmap32& image, const LookupPalette& lookup);
// The same, but a pixel whose alpha is below the mask threshold takes `transparent`; the rest are
// mapped by colour alone, as if opaque.
IndexImage MapToIndexImage(const Bitmap32& image, const LookupPalette& lookup, uint8_t transparent);

// The pixels a GIF shows, those whose alpha reaches the mask threshold, for its palette.
std::vector<uint32_t> ShownPixels(std::span<const uint32_t> pixels);

struct IndexRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const IndexRect&) const = default;
};

// The smallest rectangle outside which every index is `transparent`, with its rows moved to the
// start of `indices` (width x height bytes). When every index is `transparent` the answer is
// the single top-left pixel, so that the image still has a size a file can hold.
IndexRect CropToOpaque(std::span<uint8_t> indices, int32_t width, int32_t height,
                       uint8_t transparent);

// Reorders the rows into the four passes of an interlaced GIF: every 8th row from row 0, every
// 8th from row 4, every 4th from row 2, then every 2nd from row 1.
void InterlaceRows(std::span<uint8_t> indices, int32_t width, int32_t height);

}  // namespace pict
