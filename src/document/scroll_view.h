#pragma once
// The scrolling view: a window with two scroll bars holding the canvas host, which is as large
// as the zoomed image or the visible area, whichever is larger, and is moved to minus the scroll
// position. The zoomed image lies in the host at (1, 1). Scroll bars behave as the platform's
// do: a bar shows only while its page is smaller than its range, and it clamps its position to
// 0 .. max - page + 1. Where the canvas lies in the view, and every mapping between the view,
// the canvas and the image, is asked of geometry().

#include <cstdint>

#include "document/canvas_geometry.h"
#include "document/image_document.h"
#include "document/window_environment.h"
#include "document/zoomed_view.h"

namespace pict {

enum class ScrollCode : int {
  LineUp = 0,    // also line left
  LineDown = 1,  // also line right
  PageUp = 2,
  PageDown = 3,
  ThumbPosition = 4,
  ThumbTrack = 5,
  Top = 6,     // also left
  Bottom = 7,  // also right
  EndScroll = 8,
};

enum class ScrollBarKind { Horizontal, Vertical };

struct ScrollBarRecord {
  int32_t minimum = 0;
  int32_t maximum = 0;
  int32_t page = 0;
  int32_t position = 0;
  bool visible = false;

  int32_t maxPosition() const;
  // Stores the record the way the bar does: clamps the position and decides visibility.
  void apply();
};

struct HostRect {
  int32_t x = 0, y = 0, width = 0, height = 0;
  bool operator==(const HostRect&) const = default;
};

class ScrollView {
 public:
  ScrollView(ImageDocument& document, WindowEnvironment& env);

  // The view's inner size with no scroll bar shown, and the thickness of a bar.
  void setWindowSize(int32_t width, int32_t height, int32_t barThickness);

  // The view's handlers.
  void onRefreshViewMessage();
  void onSizeChanged();
  void onScrollRequest(ScrollBarKind bar, ScrollCode code, int32_t thumbPosition);
  // The zoom commands; the caller refuses them while the text tool is current. The same image
  // point stays at the top-left corner, up to the zoomed pixels a smaller zoom cannot show.
  void changeZoom(int32_t newShift);
  // The largest zoom from 12.5 % to 100 % at which the whole image shows without scroll bars
  // in the view's present size, or 12.5 % when none does.
  int32_t fitZoomShift() const;
  // Opening a file: the scroll position returns to the origin.
  void resetScrollPosition();

  int32_t clientWidth() const;
  int32_t clientHeight() const;
  // The canvas as the view shows it now: the host as placed, the client area, and the zoomed
  // image's present size and zoom.
  CanvasGeometry geometry() const;
  // The part of the zoomed image that the view shows.
  ZoomRect visibleZoomedArea() const;

  ScrollBarRecord horizontal, vertical;
  int32_t zoomedWidth = 0;
  int32_t zoomedHeight = 0;
  int32_t lastHostX = -1;
  int32_t lastHostY = -1;
  HostRect host;
  bool hostVisible = true;

 private:
  void updateScrollBars();
  void place(bool afterScrollRequest);
  void updateViewport();
  CanvasGeometry geometryOver(int32_t canvasWidth, int32_t canvasHeight) const;

  ImageDocument& document_;
  WindowEnvironment& env_;
  int32_t windowWidth_ = 0;
  int32_t windowHeight_ = 0;
  int32_t barThickness_ = 0;
};

}  // namespace pict
