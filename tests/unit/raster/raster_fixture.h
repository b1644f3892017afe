#pragma once
// Small surfaces drawn as text, so that a test shows the pixels it expects: '#' for the colour
// under test, '.' for the background, 'o' for a second colour.

#include <cstdint>
#include <string>
#include <vector>

#include "core/bitmap32.h"
#include "core/pixel_rect.h"

namespace pict::test {

constexpr PixelWord kPaper = 0x00FFFFFF;
constexpr PixelWord kInk = 0x00000000;
constexpr PixelWord kOther = 0x00FF0000;

inline std::vector<std::string> Picture(const Bitmap32& b) {
  std::vector<std::string> rows;
  for (int32_t y = 0; y < b.height; ++y) {
    std::string row;
    for (int32_t x = 0; x < b.width; ++x) {
      const PixelWord p = b.at(x, y);
      row += p == kInk ? '#' : p == kPaper ? '.' : p == kOther ? 'o' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// The box of the pixels that differ between two surfaces of one size.
inline PixelRect ChangedBox(const Bitmap32& before, const Bitmap32& after) {
  PixelRect box;
  for (int32_t y = 0; y < before.height; ++y) {
    for (int32_t x = 0; x < before.width; ++x) {
      if (before.at(x, y) != after.at(x, y)) box = box.united({x, y, x + 1, y + 1});
    }
  }
  return box;
}

inline bool Inside(const PixelRect& inner, const PixelRect& outer) {
  return inner.empty() || outer.intersected(inner) == inner;
}

}  // namespace pict::test
