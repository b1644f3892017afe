#include "document/autoscroll.h"

#include <algorithm>
#include <cstdlib>

namespace pict {
namespace {

// How far `at` lies before 0 (negative) or at or past `extent` (positive), at least one
// zoomed image pixel once it is out, so that at 800 % each step passes a whole pixel.
int32_t AxisDelta(int32_t at, int32_t extent, int32_t pixel) {
  int32_t out = 0;
  if (at < 0) out = at;
  if (at >= extent) out = at - extent + 1;
  if (out == 0) return 0;
  const int32_t step = std::clamp(std::abs(out), pixel, kMaxAutoscrollStep);
  return out < 0 ? -step : step;
}

}  // namespace

ScrollDelta AutoscrollDelta(const CanvasGeometry& geometry, ViewPoint pointer, int32_t zoomShift) {
  if (zoomShift < 0) return {};
  const ViewRect client = geometry.clientArea();
  const int32_t pixel = int32_t{1} << zoomShift;
  return {AxisDelta(pointer.x - client.x, client.width, pixel),
          AxisDelta(pointer.y - client.y, client.height, pixel)};
}

}  // namespace pict
