#pragma once
// Colour reduction shared by every writer of an indexed format: an adaptive palette chosen by
// median cut, a nearest-colour lookup over its first entries, and error-diffusion dithering.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/color.h"

namespace pict {

// 256 entries in pixel-word layout (0x00RRGGBB); in a file each is an RGBQUAD.
using PaletteTable = std::array<uint32_t, 256>;

// Fills entries 0 to maximum - 1 (maximum is 256 or 16) by median cut over `pixels` (only the
// low 24 bits count) and returns the number of boxes made, 1 to maximum. Entry i is the mean
// colour of box i; entries of boxes never made are 0. Any maximum from 1 to 256 works (others are
// clamped to that range); no pixels at all give one black entry.
int BuildPalette(int maximum, std::span<const uint32_t> pixels, PaletteTable& table);
// The same over the pixels of several pictures taken together, as if they were one; at most
// 2^32 - 1 pixels in all.
int BuildPalette(int maximum, std::span<const std::span<const uint32_t>> parts,
                 PaletteTable& table);

// Exact nearest colour over the first `count` entries of a palette: the smallest squared RGB
// distance, the lowest index on ties. The top byte of a pixel is ignored. A count outside 1 to
// 256 is taken as the nearer of the two bounds.
//
// Queries go through a small colour cache and, on a miss, scan only the entries that can be
// nearest to some colour of the query's grid cell. nearestIndex may be called from several
// threads at once: the cache words are atomic and every word is complete in itself.
class LookupPalette {
 public:
  LookupPalette(const PaletteTable& table, int count);
  uint8_t nearestIndex(PixelWord pixel) const;
  int count() const { return count_; }

 private:
  uint8_t searchCell(PixelWord colour) const;

  std::array<uint32_t, 256> entries_{};
  int count_ = 0;
  // For each grid cell, cellStart_[cell] to cellStart_[cell + 1] delimit its candidates: words
  // index << 24 | colour.
  std::vector<uint32_t> cellStart_;
  std::vector<uint32_t> candidates_;
  std::unique_ptr<std::atomic<uint32_t>[]> cache_;
};

// Rewrites width x height pixels so that each is exactly a palette colour, spreading the
// quantisation error to the neighbours.
void DitherToPalette(int32_t width, int32_t height, std::span<uint32_t> pixels,
                     const PaletteTable& table, const LookupPalette& lookup);

// The same with a given number of threads (1 for a plain serial scan); the result is identical
// for every count. DitherToPalette chooses the count from the machine.
void DitherToPaletteWithThreads(int32_t width, int32_t height, std::span<uint32_t> pixels,
                                const PaletteTable& table, const LookupPalette& lookup,
                                int threads);

}  // namespace pict
