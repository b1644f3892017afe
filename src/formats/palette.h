#pragma once
// Colour reduction shared by every writer of an indexed format: an adaptive palette chosen by
// median cut, a nearest-colour lookup over its first entries, and error-diffusion dithering.

#include <array>
#include <cstdint>
#include <span>

#include "core/color.h"

namespace pict {

// 256 entries in pixel-word layout (0x00RRGGBB); in a file each is an RGBQUAD.
using PaletteTable = std::array<uint32_t, 256>;

// Fills entries 0 to maximum - 1 (maximum is 256 or 16) by median cut over `pixels` (only the
// low 24 bits count) and returns the number of boxes made, 1 to maximum.
int BuildPalette(int maximum, std::span<const uint32_t> pixels, PaletteTable& table);

// Exact nearest colour over the first `count` entries of a palette: the smallest squared RGB
// distance, the lowest index on ties.
class LookupPalette {
 public:
  LookupPalette(const PaletteTable& table, int count);
  uint8_t NearestIndex(PixelWord pixel) const;
  int count() const { return count_; }

 private:
  // The implementer adds whatever search structure or cache makes NearestIndex fast.
  std::array<uint32_t, 256> entries_{};
  int count_ = 0;
};

// Rewrites width x height pixels so that each is exactly a palette colour, spreading the
// quantisation error to the neighbours.
void DitherToPalette(int32_t width, int32_t height, std::span<uint32_t> pixels,
                     const PaletteTable& table, const LookupPalette& lookup);

}  // namespace pict
