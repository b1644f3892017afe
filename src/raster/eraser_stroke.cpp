#include "raster/eraser_stroke.h"

#include <algorithm>

#include "raster/canvas_line.h"
#include "raster/fill_rect.h"
#include "raster/offset_point.h"

namespace pict {

PixelRect EraserSquare(PixelPoint p, int32_t size) {
  const PixelPoint corner = OffsetPoint(p, -(size / 2), -(size / 2));
  const PixelPoint end = OffsetPoint(corner, size, size);
  return {corner.x, corner.y, end.x, end.y};
}

PixelRect EraseSegment(Bitmap32& surface, PixelPoint a, PixelPoint b, int32_t size, PixelWord to,
                       std::optional<PixelWord> only) {
  if (only && *only == to) return {};  // nothing would change
  // A square overlaps the surface even where its stroke point lies off it, so the line is
  // walked on a surface grown by the square's reach and shifted back: the pixel line's pattern
  // depends only on the difference of its ends, and the walk still skips the points whose
  // square misses the surface.
  const int32_t reach = size - 1 - size / 2;
  const PixelRect bounds{0, 0, surface.width, surface.height};
  PixelRect touched;
  auto erase = [&](int32_t x, int32_t y) {
    const PixelRect square = EraserSquare({x - reach, y - reach}, size).intersected(bounds);
    for (int32_t row = square.top; row < square.bottom; ++row) {
      uint32_t* first = surface.row(row).data() + square.left;
      uint32_t* last = first + square.width();
      if (only)
        std::replace(first, last, *only, to);
      else
        std::fill(first, last, to);
    }
    touched = touched.united(square);
  };
  TraceCanvasLine(surface.width + size - 1, surface.height + size - 1, OffsetPoint(a, reach, reach),
                  OffsetPoint(b, reach, reach), erase);
  return touched;
}

PixelRect DrawEraserOutline(Bitmap32& surface, PixelPoint p, int32_t size, PixelWord colour) {
  const PixelRect s = EraserSquare(p, size);
  FillRectClipped(surface, s.left, s.top, s.right, s.top + 1, colour);
  FillRectClipped(surface, s.left, s.bottom - 1, s.right, s.bottom, colour);
  FillRectClipped(surface, s.left, s.top, s.left + 1, s.bottom, colour);
  FillRectClipped(surface, s.right - 1, s.top, s.right, s.bottom, colour);
  return s.intersected({0, 0, surface.width, surface.height});
}

}  // namespace pict
