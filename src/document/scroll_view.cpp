/*
 * Keeps the scroll bars, the placed canvas host and the document's viewport in step. Handlers
 * first bring the bar records up to date, then place() derives the host rectangle from their
 * positions, and updateViewport() passes the visible part on to the document, which redraws only
 * if it changed. The bars work from a stored copy of the zoomed size, taken when the refresh or
 * size handler runs. After a zoom, the bars and host therefore stay as they were until the posted
 * refresh message arrives.
 */
#include "document/scroll_view.h"

#include <algorithm>

#include "core/zoom_shift.h"
#include "document/image_description.h"

namespace pict {

// With minimum 0, maximum 101 and page 40 the last position is 62. A page larger than the range
// gives the minimum, never less.
int32_t ScrollBarRecord::maxPosition() const {
  return std::max(minimum, maximum - std::max(page - 1, 0));
}

void ScrollBarRecord::apply() {
  // With maximum 101, a page of 101 still leaves position 1 and shows the bar; a page of 102 hides
  // it, and the clamp then puts the position back to the minimum.
  visible = maxPosition() > minimum;
  position = std::clamp(position, minimum, maxPosition());
}

ScrollView::ScrollView(ImageDocument& document, WindowEnvironment& env)
    : document_(document), env_(env) {}

void ScrollView::setWindowSize(int32_t width, int32_t height, int32_t barThickness) {
  windowWidth_ = std::max(width, 0);
  windowHeight_ = std::max(height, 0);
  barThickness_ = barThickness;
}

int32_t ScrollView::clientWidth() const {
  return std::max(0, windowWidth_ - (vertical.visible ? barThickness_ : 0));
}
int32_t ScrollView::clientHeight() const {
  return std::max(0, windowHeight_ - (horizontal.visible ? barThickness_ : 0));
}

// The bars come before place(), which needs their clamped positions and the new zoomed size. The
// host, hidden by changeZoom, is shown again here.
void ScrollView::onRefreshViewMessage() {
  env_.sendStatusText(2, "");
  hostVisible = true;
  updateScrollBars();
  place(false);
}

void ScrollView::onSizeChanged() {
  lastHostY = -1;
  updateScrollBars();
  place(false);
}

// Horizontal bars use the same codes, with left as up and right as down. The cases may step out of
// range, since apply() clamps the result.
void ScrollView::onScrollRequest(ScrollBarKind bar, ScrollCode code, int32_t thumbPosition) {
  ScrollBarRecord& r = bar == ScrollBarKind::Horizontal ? horizontal : vertical;
  switch (code) {
    case ScrollCode::LineUp:
      r.position -= 1;
      break;
    case ScrollCode::LineDown:
      r.position += 1;
      break;
    case ScrollCode::PageUp:
      r.position -= r.page;
      break;
    case ScrollCode::PageDown:
      r.position += r.page;
      break;
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack:
      r.position = thumbPosition;
      break;
    case ScrollCode::Top:
      r.position = 0;
      break;
    case ScrollCode::Bottom:
      // Past the last valid position on purpose; the clamp brings it to maxPosition().
      r.position = r.maximum;
      break;
    case ScrollCode::EndScroll:
      break;
  }
  r.apply();
  place(true);
}

void ScrollView::updateScrollBars() {
  const BitmapInfoHeader zoomed = document_.zoomedInfo();
  zoomedWidth = zoomed.biWidth;
  zoomedHeight = zoomed.biHeight;
  // The extra pixel makes room for the margin around the image: for a zoomed width of 100 the
  // range 0 to 101 spans 102 pixels, the same as the host's smallest width in place().
  horizontal.maximum = zoomedWidth + 1;
  vertical.maximum = zoomedHeight + 1;
  // Showing one bar narrows the other direction, so a second pass settles the pages.
  for (int pass = 0; pass < 2; ++pass) {
    const int32_t w = clientWidth();
    const int32_t h = clientHeight();
    horizontal.page = w;
    vertical.page = h;
    horizontal.apply();
    vertical.apply();
  }
  // The image's own size: zoomed out, the zoomed size cannot give it back.
  env_.sendStatusText(
      0, ImageDescription(document_.width(), document_.height(), document_.fileBitDepth()));
}

void ScrollView::place(bool afterScrollRequest) {
  const int32_t w = clientWidth();
  const int32_t h = clientHeight();
  const int32_t hostWidth = std::max(w, zoomedWidth + 1) + 1;
  const int32_t hostHeight = std::max(h, zoomedHeight + 1) + 1;
  // A request that changes nothing, such as a line up at the top, ends here. Refreshes and size
  // changes always go on, since the host's size or the visible area may differ at the same
  // position.
  if (afterScrollRequest && horizontal.position == lastHostX && vertical.position == lastHostY) {
    return;
  }
  lastHostX = horizontal.position;
  lastHostY = vertical.position;
  host = {-horizontal.position, -vertical.position, hostWidth, hostHeight};
  updateViewport();
}

void ScrollView::updateViewport() {
  ZoomRect area = visibleZoomedArea();
  if (area == document_.zoomedView().viewport()) return;
  // The viewport has to be set before the refresh, which draws for it.
  document_.setViewport(area);
  document_.refreshZoomedView();
}

// After changeZoom this already has the new zoomed size, while the host keeps its old place until
// the refresh message.
CanvasGeometry ScrollView::geometry() const {
  const BitmapInfoHeader zoomed = document_.zoomedInfo();
  return geometryOver(zoomed.biWidth, zoomed.biHeight);
}

CanvasGeometry ScrollView::geometryOver(int32_t canvasWidth, int32_t canvasHeight) const {
  return CanvasGeometry({host.x, host.y, clientWidth(), clientHeight(), canvasWidth, canvasHeight,
                         document_.zoomShift()});
}

ZoomRect ScrollView::visibleZoomedArea() const {
  // The viewport follows the extent the scroll bars were last set from, which a zoom or a new
  // size changes only with the refresh it posts.
  return geometryOver(zoomedWidth, zoomedHeight).visibleCanvasArea();
}

int32_t ScrollView::fitZoomShift() const {
  return FitZoomShift(document_.width(), document_.height(), windowWidth_, windowHeight_);
}

void ScrollView::resetScrollPosition() {
  horizontal.position = vertical.position = 0;
  // No clamped position is -1, so the next place() cannot take the host for already placed.
  lastHostX = lastHostY = -1;
}

void ScrollView::changeZoom(int32_t newShift) {
  const int32_t oldShift = document_.zoomShift();
  // Going through image coordinates keeps the same image point at the corner: doubling the zoom
  // turns 100 into 200. This needs the old shift, so it comes before setZoomShift. The result is
  // clamped only when the refresh message updates the bars.
  horizontal.position = ToZoomed(ToImage(horizontal.position, oldShift), newShift);
  vertical.position = ToZoomed(ToImage(vertical.position, oldShift), newShift);
  document_.setZoomShift(newShift);
  hostVisible = false;
  document_.refreshZoomedView();
  env_.postViewRefresh();
}

}  // namespace pict
