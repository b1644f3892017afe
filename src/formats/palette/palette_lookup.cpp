// Exact nearest-colour search. The colour cube is cut into cells of 8 x 8 x 8 values; for each
// cell the constructor keeps only the entries that can be nearest to some colour inside it.
// An entry can be nearest only if its smallest possible distance to the cell is no larger than
// the largest possible distance of the entry that is best in the worst case, so the kept list
// always contains the true nearest entry and every entry tied with it.

#include <algorithm>
#include <cstdlib>

#include "formats/palette/palette.h"

namespace pict {
namespace {

constexpr int kCellShift = 3;               // cells of 8 values per channel
constexpr int kLevels = 256 >> kCellShift;  // 32 cells per channel
constexpr int kCellCount = kLevels * kLevels * kLevels;
// The cache has 2^16 slots. A slot word holds the palette index (bits 0-7), the rest of the
// mixed colour that picked the slot (the tag), and a bit that marks the slot as filled.
constexpr int kCacheBits = 16;
constexpr int kTagBits = 24 - kCacheBits;
constexpr uint32_t kTagMask = (1u << kTagBits) - 1;
constexpr uint32_t kCacheValid = 1u << (8 + kTagBits);

int CellOf(uint32_t colour) {
  const int r = static_cast<int>(RedOf(colour)) >> kCellShift;
  const int g = static_cast<int>(GreenOf(colour)) >> kCellShift;
  const int b = static_cast<int>(BlueOf(colour)) >> kCellShift;
  return (r * kLevels + g) * kLevels + b;
}

int SquaredDistance(uint32_t a, uint32_t b) {
  const int dr = static_cast<int>(RedOf(a)) - static_cast<int>(RedOf(b));
  const int dg = static_cast<int>(GreenOf(a)) - static_cast<int>(GreenOf(b));
  const int db = static_cast<int>(BlueOf(a)) - static_cast<int>(BlueOf(b));
  return dr * dr + dg * dg + db * db;
}

// A bijection of the 24-bit colours that spreads neighbouring colours over the cache: the high
// bits pick the cache slot and the low bits, kept in the slot, tell which colour it holds.
uint32_t MixColour(uint32_t c) {
  c ^= c >> 12;
  c = (c * 0x2C1B3Du) & kColorMask;  // odd multipliers are invertible modulo 2^24
  c ^= c >> 11;
  c = (c * 0x297A2Du) & kColorMask;
  c ^= c >> 13;
  return c;
}

// Squared distances from each of n channel values to the nearest and the farthest value of
// every cell, level by level, so that a cell's loop over the entries reads contiguous memory.
struct ChannelBounds {
  std::vector<int> nearest;  // [level * n + k]
  std::vector<int> farthest;
};

ChannelBounds BoundsOf(const std::vector<int>& values) {
  const size_t n = values.size();
  ChannelBounds bounds{std::vector<int>(kLevels * n), std::vector<int>(kLevels * n)};
  for (int level = 0; level < kLevels; ++level) {
    const int lo = level << kCellShift;
    const int hi = lo + (1 << kCellShift) - 1;
    for (size_t k = 0; k < n; ++k) {
      const int v = values[k];
      const int near = v < lo ? lo - v : (v > hi ? v - hi : 0);
      const int far = std::max(std::abs(v - lo), std::abs(v - hi));
      bounds.nearest[static_cast<size_t>(level) * n + k] = near * near;
      bounds.farthest[static_cast<size_t>(level) * n + k] = far * far;
    }
  }
  return bounds;
}

}  // namespace

LookupPalette::LookupPalette(const PaletteTable& table, int count)
    : count_(std::clamp(count, 1, static_cast<int>(table.size()))),
      cache_(std::make_unique<std::atomic<uint32_t>[]>(size_t{1} << kCacheBits)) {
  for (int i = 0; i < count_; ++i) entries_[i] = table[i] & kColorMask;

  // A repeated colour can never win against its first occurrence.
  std::vector<int> distinct;
  for (int i = 0; i < count_; ++i) {
    const bool repeated = std::any_of(distinct.begin(), distinct.end(),
                                      [&](int j) { return entries_[j] == entries_[i]; });
    if (!repeated) distinct.push_back(i);
  }

  const size_t n = distinct.size();
  std::vector<int> reds, greens, blues;
  for (int i : distinct) {
    reds.push_back(static_cast<int>(RedOf(entries_[i])));
    greens.push_back(static_cast<int>(GreenOf(entries_[i])));
    blues.push_back(static_cast<int>(BlueOf(entries_[i])));
  }
  const ChannelBounds red = BoundsOf(reds);
  const ChannelBounds green = BoundsOf(greens);
  const ChannelBounds blue = BoundsOf(blues);

  // Red and green bounds summed once per (red, green) column of cells.
  std::vector<int> nearRg(n);
  std::vector<int> farRg(n);
  cellStart_.reserve(kCellCount + 1);
  for (size_t r = 0; r < kLevels; ++r) {
    for (size_t g = 0; g < kLevels; ++g) {
      for (size_t k = 0; k < n; ++k) {
        nearRg[k] = red.nearest[r * n + k] + green.nearest[g * n + k];
        farRg[k] = red.farthest[r * n + k] + green.farthest[g * n + k];
      }
      for (size_t b = 0; b < kLevels; ++b) {
        const int* nearB = &blue.nearest[b * n];
        const int* farB = &blue.farthest[b * n];
        int worstOfBest = INT32_MAX;
        for (size_t k = 0; k < n; ++k) worstOfBest = std::min(worstOfBest, farRg[k] + farB[k]);
        cellStart_.push_back(static_cast<uint32_t>(candidates_.size()));
        for (size_t k = 0; k < n; ++k) {
          if (nearRg[k] + nearB[k] <= worstOfBest) {
            const int index = distinct[k];
            candidates_.push_back(static_cast<uint32_t>(index) << 24 | entries_[index]);
          }
        }
      }
    }
  }
  cellStart_.push_back(static_cast<uint32_t>(candidates_.size()));
}

uint8_t LookupPalette::nearestIndex(PixelWord pixel) const {
  const uint32_t colour = pixel & kColorMask;
  const uint32_t mixed = MixColour(colour);
  const uint32_t tagged = kCacheValid | (mixed & kTagMask) << 8;
  std::atomic<uint32_t>& slot = cache_[mixed >> kTagBits];
  const uint32_t cached = slot.load(std::memory_order_relaxed);
  if ((cached & ~0xFFu) == tagged) return static_cast<uint8_t>(cached);
  const uint8_t index = searchCell(colour);
  slot.store(tagged | index, std::memory_order_relaxed);
  return index;
}

uint8_t LookupPalette::searchCell(PixelWord colour) const {
  const int cell = CellOf(colour);
  const uint32_t* it = candidates_.data() + cellStart_[cell];
  const uint32_t* end = candidates_.data() + cellStart_[cell + 1];
  // Distance and index in one key: the smallest key is the nearest entry, and of equal
  // distances the lowest index. Distances stay below 2^18, so the key fits in 26 bits.
  uint32_t best = UINT32_MAX;
  for (; it != end; ++it) {
    const uint32_t key = static_cast<uint32_t>(SquaredDistance(*it, colour)) << 8 | *it >> 24;
    best = std::min(best, key);
  }
  return static_cast<uint8_t>(best);
}

}  // namespace pict
