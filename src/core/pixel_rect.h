#pragma once
// Points and rectangles in image pixels, (0, 0) at the top-left. A rectangle's right and bottom
// edges are exclusive, so a rectangle holding one pixel at (x, y) is {x, y, x + 1, y + 1}.
// The drawing primitives report the area they touched in this form, so that the edit loop can
// restore and refresh only that area.

#include <algorithm>
#include <cstdint>

namespace pict {

struct PixelPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const PixelPoint&) const = default;
};

struct PixelRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;   // exclusive
  int32_t bottom = 0;  // exclusive

  bool empty() const { return right <= left || bottom <= top; }
  int32_t width() const { return empty() ? 0 : right - left; }
  int32_t height() const { return empty() ? 0 : bottom - top; }
  bool contains(int32_t x, int32_t y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }

  // The smallest rectangle holding both; an empty side is ignored.
  PixelRect united(const PixelRect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  // The common part, or an empty rectangle.
  PixelRect intersected(const PixelRect& other) const {
    PixelRect r{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    return r.empty() ? PixelRect{} : r;
  }

  bool operator==(const PixelRect&) const = default;
};

}  // namespace pict
