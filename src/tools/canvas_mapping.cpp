#include "tools/canvas_mapping.h"

namespace pict {
namespace {

int32_t PressCoordinate(int32_t v, uint32_t shift) {
  // A negative value only reaches a press while the canvas holds the capture; as an unsigned
  // 16-bit half it lies far right of or below the image.
  const int32_t unsignedHalf = v < 0 ? (v & 0xFFFF) : v;
  return unsignedHalf >> shift;
}

int32_t FloorDivided(int32_t v, uint32_t shift) {
  // An arithmetic right shift is the division by 2^shift rounding towards minus infinity.
  return v >> shift;
}

}  // namespace

PixelPoint MapCanvasPoint(CanvasPoint at, uint32_t zoomShift, PointerMapping mapping) {
  if (mapping == PointerMapping::Drag)
    return {FloorDivided(at.x, zoomShift), FloorDivided(at.y, zoomShift)};
  return {PressCoordinate(at.x, zoomShift), PressCoordinate(at.y, zoomShift)};
}

}  // namespace pict
