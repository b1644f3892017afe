#include "tools/canvas_mapping.h"

#include "core/zoom_shift.h"

namespace pict {
namespace {

int32_t PressCoordinate(int32_t v, int32_t shift) {
  // A negative value only reaches a press while the canvas holds the capture; as an unsigned
  // 16-bit half it lies far right of or below the image.
  const int32_t unsignedHalf = v < 0 ? (v & 0xFFFF) : v;
  return ToImage(unsignedHalf, shift);
}

int32_t FloorDivided(int32_t v, int32_t shift) {
  return ToImage(v, shift);
}

}  // namespace

PixelPoint MapCanvasPoint(CanvasPoint at, int32_t zoomShift, PointerMapping mapping) {
  if (mapping == PointerMapping::Drag)
    return {FloorDivided(at.x, zoomShift), FloorDivided(at.y, zoomShift)};
  return {PressCoordinate(at.x, zoomShift), PressCoordinate(at.y, zoomShift)};
}

}  // namespace pict
