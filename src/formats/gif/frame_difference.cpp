/*
 * Finds the rectangle of change, optionally marks the unchanged pixels inside it, then packs its
 * rows at the front of the buffer. The order matters: marking and packing overwrite `current`, so
 * both comparisons with `previous` must be done by then.
 */
#include "formats/gif/frame_difference.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

namespace pict {
namespace {

IndexRect ChangedRect(std::span<const uint8_t> current, std::span<const uint8_t> previous,
                      int32_t width, int32_t height) {
  const size_t w = static_cast<size_t>(width);
  auto rowsEqual = [&](int32_t y) {
    return std::memcmp(current.data() + y * w, previous.data() + y * w, w) == 0;
  };
  int32_t top = 0;
  while (top < height && rowsEqual(top)) ++top;
  if (top == height) return {0, 0, 1, 1};
  // Row `top` differs, so this stops at top + 1 at the latest and needs no bounds test.
  int32_t bottom = height;
  while (rowsEqual(bottom - 1)) --bottom;

  int32_t left = width;
  int32_t right = 0;
  // Each row is searched only outside the columns found so far. With changes in columns 3 to 5 of
  // one row and 7 of another, left ends at 3 and right at 8, a width of 5.
  for (int32_t y = top; y < bottom; ++y) {
    const uint8_t* a = current.data() + y * w;
    const uint8_t* b = previous.data() + y * w;
    int32_t first = 0;
    while (first < left && a[first] == b[first]) ++first;
    left = std::min(left, first);
    int32_t end = width;
    while (end > right && a[end - 1] == b[end - 1]) --end;
    right = std::max(right, end);
  }
  return {left, top, right - left, bottom - top};
}

}  // namespace

int DifferenceColourCount(int count) {
  const bool fillsItsTable = std::has_single_bit(static_cast<unsigned>(count));
  // 5 colours sit in a table of 8, so 6 is returned and index 5 is free; 4 or 256 fill their table
  // and come back unchanged.
  return count >= 3 && !fillsItsTable ? count + 1 : count;
}

FrameDifference DiffFrames(std::span<uint8_t> current, std::span<const uint8_t> previous,
                           int32_t width, int32_t height, int colourCount, bool useTransparency) {
  FrameDifference diff{ChangedRect(current, previous, width, height), std::nullopt};
  const IndexRect& r = diff.rect;
  const size_t w = static_cast<size_t>(width);

  if (useTransparency) {
    std::array<bool, 256> changedUses{};
    for (int32_t y = r.top; y < r.top + r.height; ++y) {
      for (int32_t x = r.left; x < r.left + r.width; ++x) {
        const size_t at = y * w + x;
        if (current[at] != previous[at]) changedUses[current[at]] = true;
      }
    }
    // Going down from the top tries the spare index first, when there is one.
    for (int index = std::min(colourCount, 256) - 1; index >= 0; --index) {
      if (!changedUses[static_cast<size_t>(index)]) {
        diff.transparentIndex = static_cast<uint8_t>(index);
        break;
      }
    }
    if (diff.transparentIndex) {
      for (int32_t y = r.top; y < r.top + r.height; ++y) {
        for (int32_t x = r.left; x < r.left + r.width; ++x) {
          const size_t at = y * w + x;
          // No changed pixel in the rectangle holds the chosen index, so from here on it marks
          // unchanged pixels only.
          if (current[at] == previous[at]) current[at] = *diff.transparentIndex;
        }
      }
    }
  }

  // Rows move towards the start and never overtake the row they are read from.
  for (int32_t y = 0; y < r.height; ++y) {
    std::memmove(current.data() + static_cast<size_t>(y) * static_cast<size_t>(r.width),
                 current.data() + (r.top + y) * w + r.left, static_cast<size_t>(r.width));
  }
  return diff;
}

}  // namespace pict
