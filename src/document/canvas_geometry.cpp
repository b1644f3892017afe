/*
 * Converts positions between the view, its client area, the canvas and the image from one fixed
 * placement. Moves between view and canvas are plain shifts by canvasOrigin, so toCanvas and
 * toView undo each other. Scaling happens only between canvas and image, through the shared zoom
 * functions. Hit tests and the visible area build on the same shifts and so agree with the
 * conversions.
 */
#include "document/canvas_geometry.h"

#include <algorithm>

#include "core/zoom_shift.h"

namespace pict {
namespace {

int32_t PressCoordinate(int32_t v, int32_t shift) {
  // A negative value only reaches a press while the canvas holds the capture; as an unsigned
  // 16-bit half it lies far right of or below the image.
  const int32_t unsignedHalf = v < 0 ? (v & 0xFFFF) : v;
  // For example, -1 becomes 65535, which at 200 % is pixel 32767.
  return ToImage(unsignedHalf, shift);
}

}  // namespace

PixelPoint CanvasToImage(CanvasPoint at, int32_t zoomShift, PointerMapping mapping) {
  if (mapping == PointerMapping::Drag) return {ToImage(at.x, zoomShift), ToImage(at.y, zoomShift)};
  return {PressCoordinate(at.x, zoomShift), PressCoordinate(at.y, zoomShift)};
}

ViewRect CanvasGeometry::clientArea() const {
  return {kViewBorder, kViewBorder, p_.clientWidth, p_.clientHeight};
}

ViewPoint CanvasGeometry::canvasOrigin() const {
  // With the host scrolled to -100 the origin is 2 - 100 + 1 = -97, so view position 2 is canvas
  // position 99.
  return {kViewBorder + p_.hostX + 1, kViewBorder + p_.hostY + 1};
}

ClientPoint CanvasGeometry::toClient(ViewPoint at) const {
  return {at.x - kViewBorder, at.y - kViewBorder};
}

CanvasPoint CanvasGeometry::toCanvas(ViewPoint at) const {
  const ViewPoint origin = canvasOrigin();
  return {at.x - origin.x, at.y - origin.y};
}

ViewPoint CanvasGeometry::toView(CanvasPoint at) const {
  const ViewPoint origin = canvasOrigin();
  return {origin.x + at.x, origin.y + at.y};
}

PixelPoint CanvasGeometry::toImage(CanvasPoint at, PointerMapping mapping) const {
  return CanvasToImage(at, p_.zoomShift, mapping);
}

ViewPoint CanvasGeometry::imageToView(PixelPoint at) const {
  return toView({ToZoomed(at.x, p_.zoomShift), ToZoomed(at.y, p_.zoomShift)});
}

ViewRect CanvasGeometry::imageBlockToView(PixelPoint topLeft, int32_t width, int32_t height) const {
  const ViewPoint corner = imageToView(topLeft);
  // The size depends on the sides alone: at 50 %, three image pixels take two zoomed ones from any
  // corner.
  return {corner.x, corner.y, ZoomedExtent(width, p_.zoomShift),
          ZoomedExtent(height, p_.zoomShift)};
}

bool CanvasGeometry::inClient(ViewPoint at) const {
  const ClientPoint c = toClient(at);
  return c.x >= 0 && c.y >= 0 && c.x < p_.clientWidth && c.y < p_.clientHeight;
}

bool CanvasGeometry::overCanvas(ViewPoint at) const {
  const CanvasPoint c = toCanvas(at);
  return c.x >= 0 && c.y >= 0 && c.x < p_.canvasWidth && c.y < p_.canvasHeight && inClient(at);
}

ZoomRect CanvasGeometry::visibleCanvasArea() const {
  // The client's top-left corner in canvas positions. Unscrolled it is -1, because the canvas
  // starts one pixel into the host; a client 100 wide then shows columns 0 to 98 of a wider
  // canvas.
  const CanvasPoint first = toCanvas({kViewBorder, kViewBorder});
  const int32_t left = std::max(0, first.x);
  const int32_t top = std::max(0, first.y);
  const int32_t right = std::min(p_.canvasWidth, first.x + p_.clientWidth);
  const int32_t bottom = std::min(p_.canvasHeight, first.y + p_.clientHeight);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

}  // namespace pict
