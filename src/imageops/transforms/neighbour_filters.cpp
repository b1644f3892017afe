#include "imageops/transforms/neighbour_filters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "core/alpha.h"

namespace pict {
namespace {

constexpr uint32_t ByteOf(uint32_t word, int shift) {
  return (word >> shift) & 0xFFu;
}

// Calls combine(a, b, u, v) for the blue, green and red bytes of every pixel in visiting order
// and stores what it returns at a; a's top byte (its transparency) stays.
template <class Combine>
void VisitNeighbourhoods(Bitmap32& image, Combine combine) {
  const size_t w = static_cast<size_t>(image.width);
  const size_t h = static_cast<size_t>(image.height);
  auto& p = image.pixels;
  for (size_t r = 0; r < h; ++r) {
    const size_t above = r + 1 < h ? r + 1 : r;
    for (size_t x = 0; x < w; ++x) {
      const size_t right = x + 1 < w ? x + 1 : x;
      const uint32_t a = p[r * w + x];
      const uint32_t b = p[above * w + right];
      const uint32_t u = p[r * w + right];
      const uint32_t v = p[above * w + x];
      uint32_t result = a & kTransparencyMask;
      for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t byte =
            combine(static_cast<int>(ByteOf(a, shift)), static_cast<int>(ByteOf(b, shift)),
                    static_cast<int>(ByteOf(u, shift)), static_cast<int>(ByteOf(v, shift)));
        result |= byte << shift;
      }
      p[r * w + x] = result;
    }
  }
}

// Rounded square roots of every possible sum of two squared byte differences.
constexpr int kMaxSquareSum = 2 * 255 * 255;

const std::array<uint8_t, kMaxSquareSum + 1>& EdgeMagnitudes() {
  static const auto table = [] {
    std::array<uint8_t, kMaxSquareSum + 1> t{};
    for (int n = 0; n <= kMaxSquareSum; ++n) {
      const long double root = std::nearbyint(std::sqrt(static_cast<long double>(n)));
      // The cap has to come before the narrowing: n = 130050 has the rounded root 361, which does
      // not fit a byte.
      t[static_cast<size_t>(n)] = static_cast<uint8_t>(std::min(root, 255.0L));
    }
    return t;
  }();
  return table;
}

}  // namespace

void DetectEdges(Bitmap32& image) {
  const auto& magnitude = EdgeMagnitudes();
  VisitNeighbourhoods(image, [&](int a, int b, int u, int v) -> uint32_t {
    // Differences of 3 and 4 give index 25 and byte 5; two differences of 255 reach the table's
    // last entry.
    return magnitude[static_cast<size_t>((a - b) * (a - b) + (u - v) * (u - v))];
  });
}

void Emboss(Bitmap32& image) {
  // The top byte is transparency, not a fourth channel: filtering it as one, as the emboss once
  // did, would turn every opaque pixel's top byte into 128, which reads as alpha 127.
  VisitNeighbourhoods(image, [](int a, int b, int, int) -> uint32_t {
    return static_cast<uint32_t>(std::clamp(b - a + 128, 0, 255));
  });
}

}  // namespace pict
