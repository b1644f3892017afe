#pragma once
// What the view shows under a pixel that is not opaque: a checkerboard of two light greys in
// squares of 8 x 8 zoomed pixels, anchored at the zoomed image's top-left, so that the squares
// keep their size at every zoom and scroll with the picture. The view composes a picture's
// pixels over it when it makes its display pixels; an opaque pixel is shown as it is.

#include <cstddef>
#include <cstdint>

#include "core/alpha.h"
#include "core/bitmap32.h"

namespace pict {

inline constexpr PixelWord kCheckerLight = 0x00EEEEEE;
inline constexpr PixelWord kCheckerDark = 0x00CCCCCC;
inline constexpr int32_t kCheckerSquareShift = 3;  // 8 zoomed pixels a side

// The checkerboard's colour at zoomed pixel (x, y); (0, 0) starts a light square.
constexpr PixelWord CheckerAt(int32_t x, int32_t y) {
  return ((x ^ y) >> kCheckerSquareShift) & 1 ? kCheckerDark : kCheckerLight;
}

// `pixel` as the view shows it at zoomed pixel (x, y).
constexpr PixelWord ShownOverChecker(PixelWord pixel, int32_t x, int32_t y) {
  return IsOpaque(pixel) ? pixel : ComposeOverOpaque(pixel, CheckerAt(x, y));
}

// Whether any of `count` pixels is not opaque: HasTransparency for the short rows of the view,
// four words at a time, so that a check of every row an opaque picture shows costs little.
bool RowHasTransparency(const uint32_t* pixels, size_t count);

// Composes the `count` pixels of one zoomed row, the first at zoomed pixel (x, y), over the
// checkerboard in place; opaque pixels stay as they are.
void ShowRowOverChecker(uint32_t* row, int32_t count, int32_t x, int32_t y);
// The same for a row already known to hold transparency, which is not looked through again.
void ComposeRowOverChecker(uint32_t* row, int32_t count, int32_t x, int32_t y);

}  // namespace pict
