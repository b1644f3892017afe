#pragma once
// A rectangle in image pixels, (x, y) its top-left pixel. Edits name the part of the image they
// changed with one, so that restoring, committing and showing an edit cost what it touched.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pict {

struct PixelRect {
  int32_t x = 0, y = 0, width = 0, height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

// Larger than any image: clipped to an image it becomes the whole image.
inline constexpr PixelRect kWholeImage{0, 0, std::numeric_limits<int32_t>::max(),
                                       std::numeric_limits<int32_t>::max()};

// The part of `r` that lies inside a width x height image; empty when none does.
inline PixelRect ClipToImage(const PixelRect& r, int32_t width, int32_t height) {
  if (r.empty()) return {};
  // In 64 bits, so that a far-away or huge rectangle cannot wrap.
  const int64_t left = std::max<int64_t>(r.x, 0);
  const int64_t top = std::max<int64_t>(r.y, 0);
  const int64_t right = std::min<int64_t>(int64_t{r.x} + r.width, width);
  const int64_t bottom = std::min<int64_t>(int64_t{r.y} + r.height, height);
  if (right <= left || bottom <= top) return {};
  return {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right - left),
          static_cast<int32_t>(bottom - top)};
}

// The smallest rectangle holding both; an empty one adds nothing.
inline PixelRect UnionOf(const PixelRect& a, const PixelRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int64_t left = std::min(a.x, b.x);
  const int64_t top = std::min(a.y, b.y);
  const int64_t right = std::max(int64_t{a.x} + a.width, int64_t{b.x} + b.width);
  const int64_t bottom = std::max(int64_t{a.y} + a.height, int64_t{b.y} + b.height);
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  return {static_cast<int32_t>(left), static_cast<int32_t>(top),
          static_cast<int32_t>(std::min(right - left, kMax)),
          static_cast<int32_t>(std::min(bottom - top, kMax))};
}

}  // namespace pict
