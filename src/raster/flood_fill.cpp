#include "raster/flood_fill.h"

#include <algorithm>
#include <vector>

namespace pict {

namespace {

// A run [first, last] on row y - direction was filled; row y is still to be scanned there.
struct PendingRun {
  int32_t y;
  int32_t first, last;
  int32_t direction;  // +1 downwards, -1 upwards
};

// The first index in [x, end) whose word differs from v, or end. Eight words are compared at a
// time while they all match, which is what long uniform runs need.
int32_t SkipEqual(const uint32_t* row, int32_t x, int32_t end, uint32_t v) {
  while (x + 8 <= end) {
    const uint32_t* p = row + x;
    const uint32_t diff = (p[0] ^ v) | (p[1] ^ v) | (p[2] ^ v) | (p[3] ^ v) | (p[4] ^ v) |
                          (p[5] ^ v) | (p[6] ^ v) | (p[7] ^ v);
    if (diff != 0) break;
    x += 8;
  }
  while (x < end && row[x] == v) ++x;
  return x;
}

// The first index in [x, end) whose word equals v, or end.
int32_t SkipUnequal(const uint32_t* row, int32_t x, int32_t end, uint32_t v) {
  while (x < end && row[x] != v) ++x;
  return x;
}

// The smallest index i <= x with row[i .. x] all equal to v (row[x] == v).
int32_t ExtendLeft(const uint32_t* row, int32_t x, uint32_t v) {
  while (x > 0 && row[x - 1] == v) --x;
  return x;
}

}  // namespace

PixelRect FloodFillSurface(Bitmap32& surface, PixelPoint seed, PixelWord target, PixelWord fill) {
  if (!surface.contains(seed.x, seed.y) || surface.at(seed.x, seed.y) != target || fill == target) {
    return {};
  }
  const int32_t width = surface.width, height = surface.height;
  auto rowAt = [&](int32_t y) { return surface.row(y).data(); };
  PixelRect touched;
  auto fillRun = [&](uint32_t* row, int32_t y, int32_t first, int32_t last) {
    std::fill(row + first, row + last + 1, fill);
    touched = touched.united({first, y, last + 1, y + 1});
  };

  std::vector<PendingRun> pending;
  {
    uint32_t* row = rowAt(seed.y);
    const int32_t first = ExtendLeft(row, seed.x, target);
    const int32_t last = SkipEqual(row, seed.x, width, target) - 1;
    fillRun(row, seed.y, first, last);
    pending.push_back({seed.y + 1, first, last, +1});
    pending.push_back({seed.y - 1, first, last, -1});
  }
  while (!pending.empty()) {
    const PendingRun run = pending.back();
    pending.pop_back();
    if (run.y < 0 || run.y >= height) continue;
    uint32_t* row = rowAt(run.y);
    int32_t x = run.first;
    while (x <= run.last) {
      x = SkipUnequal(row, x, run.last + 1, target);
      if (x > run.last) break;
      // Only a run starting at the parent's first column can reach further left.
      const int32_t first = x == run.first ? ExtendLeft(row, x, target) : x;
      const int32_t last = SkipEqual(row, x, width, target) - 1;
      fillRun(row, run.y, first, last);
      pending.push_back({run.y + run.direction, first, last, run.direction});
      // The parts beyond the parent run may open into the parent's row.
      if (first < run.first) {
        pending.push_back({run.y - run.direction, first, run.first - 1, -run.direction});
      }
      if (last > run.last) {
        pending.push_back({run.y - run.direction, run.last + 1, last, -run.direction});
      }
      x = last + 2;
    }
  }
  return touched;
}

}  // namespace pict
