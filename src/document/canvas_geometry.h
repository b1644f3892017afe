#pragma once
// Where the canvas lies in the view, and the one road between a position in the view and the
// image pixel under it. The view window has a client edge of kViewBorder pixels; inside it the
// client area (what the scroll bars leave) shows the canvas host from minus the scroll
// position, and the canvas (the zoomed image) lies at (1, 1) in the host. So a canvas position
// is the view position less the edge, the host position and 1.
//
// From the canvas to the image goes through ToImage (core/zoom_shift.h): zoomed in, the
// position divided by 2^shift rounding down; zoomed out, the top-left pixel of the block under
// it. A press (and a move while no drag is under way) reads each coordinate as an unsigned
// 16-bit half. A move during a drag reads them as signed values, so a pointer left of or above
// the canvas gives negative pixels (at 200 %, canvas -1 and -2 are pixel -1 and -3 is -2).
// Positions beyond the 16-bit range (a canvas at 800 % can be 65,536 pixels wide) are taken
// whole rather than wrapped; inside that range the results are those of the 16-bit halves.

#include <cstdint>

#include "core/pixel_rect.h"
#include "document/zoomed_view.h"

namespace pict {

// The view's client edge takes two pixels on each side.
inline constexpr int32_t kViewBorder = 2;

// A position in the view window, its client edge included: what the mouse reports.
struct ViewPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const ViewPoint&) const = default;
};

// A position in the client area, (0, 0) just inside the edge: what the scroll bars count in.
struct ClientPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const ClientPoint&) const = default;
};

// A position on the canvas in zoomed pixels, (0, 0) at the top-left of the zoomed image.
struct CanvasPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const CanvasPoint&) const = default;
};

// A rectangle in view coordinates.
struct ViewRect {
  int32_t x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ViewRect&) const = default;

  // Widened, not wrapped, so that a rectangle at the far end of an 800 % canvas still holds
  // what it covers.
  bool contains(ViewPoint at) const {
    return at.x >= x && at.y >= y && int64_t{at.x} < int64_t{x} + width &&
           int64_t{at.y} < int64_t{y} + height;
  }
  ViewRect grownBy(int32_t by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
};

enum class PointerMapping { Press, Drag };

// Canvas to image at `zoomShift`; also for a canvas that no view shows (the batch tool's).
PixelPoint CanvasToImage(CanvasPoint at, int32_t zoomShift, PointerMapping mapping);

class CanvasGeometry {
 public:
  struct Placement {
    // The host's top-left in the client area: minus the scroll position.
    int32_t hostX = 0, hostY = 0;
    int32_t clientWidth = 0, clientHeight = 0;
    // The zoomed image.
    int32_t canvasWidth = 0, canvasHeight = 0;
    int32_t zoomShift = 0;
  };

  explicit CanvasGeometry(const Placement& placement) : p_(placement) {}

  // The client area, inside the edge and left of and above the scroll bars.
  ViewRect clientArea() const;
  // Where the canvas's top-left lies in the view.
  ViewPoint canvasOrigin() const;

  ClientPoint toClient(ViewPoint at) const;
  CanvasPoint toCanvas(ViewPoint at) const;
  ViewPoint toView(CanvasPoint at) const;
  PixelPoint toImage(CanvasPoint at, PointerMapping mapping) const;
  // The first zoomed pixel that shows image pixel `at`, in the view.
  ViewPoint imageToView(PixelPoint at) const;
  // A block of width x height image pixels from `topLeft`, as the view shows it: from the first
  // zoomed pixel of its corner, with the zoomed size of its sides (ZoomedExtent), wherever it
  // lies.
  ViewRect imageBlockToView(PixelPoint topLeft, int32_t width, int32_t height) const;

  // A scrolled canvas runs on under the client edge and the scroll bars, which must not take
  // its presses: only the client area counts.
  bool inClient(ViewPoint at) const;
  bool overCanvas(ViewPoint at) const;

  // The part of the canvas that the client area shows, in canvas positions; empty when none.
  ZoomRect visibleCanvasArea() const;

 private:
  Placement p_;
};

}  // namespace pict
