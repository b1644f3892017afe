/*
 * Moves a dragged point onto an axis, a diagonal or a square's corner relative to a fixed start,
 * working in 64 bits and saturating only the final coordinates.
 */
#include "tools/shift_constraint.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace pict {
namespace {

// Zero counts as positive, so offsets (0, 7) still make a square, with its corner at (7, 7).
int64_t SignOf(int64_t v) {
  return v < 0 ? -1 : 1;
}

int32_t Saturated(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

PixelPoint Offset(PixelPoint from, int64_t dx, int64_t dy) {
  return {Saturated(from.x + dx), Saturated(from.y + dy)};
}

}  // namespace

PixelPoint ConstrainTo45Degrees(PixelPoint from, PixelPoint to) {
  const int64_t dx = int64_t{to.x} - from.x, dy = int64_t{to.y} - from.y;
  const int64_t ax = std::abs(dx), ay = std::abs(dy);
  // tan 22.5 degrees = sqrt(2) - 1, which 29 / 70 matches to within 2e-5.
  if (ay * 70 < ax * 29) return Offset(from, dx, 0);
  // Offsets (10, 4) stay horizontal since 280 < 290; (10, 5) gives 350, fails both tests and
  // becomes (10, 10).
  if (ax * 70 < ay * 29) return Offset(from, 0, dy);
  const int64_t side = std::max(ax, ay);
  return Offset(from, SignOf(dx) * side, SignOf(dy) * side);
}

PixelPoint ConstrainToSquare(PixelPoint from, PixelPoint to) {
  const int64_t dx = int64_t{to.x} - from.x, dy = int64_t{to.y} - from.y;
  const int64_t side = std::max(std::abs(dx), std::abs(dy));
  return Offset(from, SignOf(dx) * side, SignOf(dy) * side);
}

}  // namespace pict
