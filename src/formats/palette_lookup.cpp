// Exact nearest-colour search. The colour cube is cut into cells of 8 x 8 x 8 values; for each
// cell the constructor keeps only the entries that can be nearest to some colour inside it.
// An entry can be nearest only if its smallest possible distance to the cell is no larger than
// the largest possible distance of the entry that is best in the worst case, so the kept list
// always contains the true nearest entry and every entry tied with it.

#include <algorithm>
#include <cstdlib>

#include "formats/palette.h"

namespace pict {
namespace {

constexpr int kCellShift = 3;               // cells of 8 values per channel
constexpr int kLevels = 256 >> kCellShift;  // 32 cells per channel
constexpr int kCellCount = kLevels * kLevels * kLevels;
constexpr int kCacheBits = 16;
constexpr uint32_t kCacheValid = 1u << 16;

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
// 16 bits pick the cache slot and the low 8 bits, kept in the slot, tell which colour it holds.
uint32_t MixColour(uint32_t c) {
  c ^= c >> 12;
  c = (c * 0x2C1B3Du) & kColorMask;  // odd multipliers are invertible modulo 2^24
  c ^= c >> 11;
  c = (c * 0x297A2Du) & kColorMask;
  c ^= c >> 13;
  return c;
}

// Squared distances from one channel value to the nearest and the farthest value of each cell.
struct ChannelBounds {
  std::array<int, kLevels> nearest{};
  std::array<int, kLevels> farthest{};
};

ChannelBounds BoundsOf(int value) {
  ChannelBounds b;
  for (int level = 0; level < kLevels; ++level) {
    const int lo = level << kCellShift;
    const int hi = lo + (1 << kCellShift) - 1;
    const int near = value < lo ? lo - value : (value > hi ? value - hi : 0);
    const int far = std::max(std::abs(value - lo), std::abs(value - hi));
    b.nearest[level] = near * near;
    b.farthest[level] = far * far;
  }
  return b;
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

  std::vector<std::array<ChannelBounds, 3>> bounds;
  bounds.reserve(distinct.size());
  for (int i : distinct) {
    bounds.push_back({BoundsOf(static_cast<int>(RedOf(entries_[i]))),
                      BoundsOf(static_cast<int>(GreenOf(entries_[i]))),
                      BoundsOf(static_cast<int>(BlueOf(entries_[i])))});
  }

  cellStart_.reserve(kCellCount + 1);
  for (int r = 0; r < kLevels; ++r) {
    for (int g = 0; g < kLevels; ++g) {
      for (int b = 0; b < kLevels; ++b) {
        int worstOfBest = INT32_MAX;
        for (const auto& e : bounds) {
          worstOfBest =
              std::min(worstOfBest, e[0].farthest[r] + e[1].farthest[g] + e[2].farthest[b]);
        }
        cellStart_.push_back(static_cast<uint32_t>(candidates_.size()));
        for (size_t k = 0; k < distinct.size(); ++k) {
          const auto& e = bounds[k];
          if (e[0].nearest[r] + e[1].nearest[g] + e[2].nearest[b] <= worstOfBest) {
            const int index = distinct[k];
            candidates_.push_back(static_cast<uint32_t>(index) << 24 | entries_[index]);
          }
        }
      }
    }
  }
  cellStart_.push_back(static_cast<uint32_t>(candidates_.size()));
}

uint8_t LookupPalette::NearestIndex(PixelWord pixel) const {
  const uint32_t colour = pixel & kColorMask;
  const uint32_t mixed = MixColour(colour);
  const uint32_t tagged = kCacheValid | (mixed & 0xFFu) << 8;
  std::atomic<uint32_t>& slot = cache_[mixed >> 8];
  const uint32_t cached = slot.load(std::memory_order_relaxed);
  if ((cached & ~0xFFu) == tagged) return static_cast<uint8_t>(cached);
  const uint8_t index = SearchCell(colour);
  slot.store(tagged | index, std::memory_order_relaxed);
  return index;
}

uint8_t LookupPalette::SearchCell(PixelWord colour) const {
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
