#include "document/floating_selection.h"

#include "core/alpha.h"
#include "core/zoom_shift.h"

#include <algorithm>
#include <cstring>

namespace pict {

void ComposeSelection(FloatingSelection& s, const Bitmap32& committed, const SelectionLook& look) {
  // May throw: the old display stays.
  if (s.display.width != s.pixels.width || s.display.height != s.pixels.height)
    s.display.reshapeForOverwrite(s.pixels.width, s.pixels.height);
  std::memcpy(s.display.pixels.data(), s.pixels.pixels.data(), s.pixels.byteSize());
  if (!look.transparent) return;
  const PixelRect over = ClippedToImage(s, committed.width, committed.height);
  for (int32_t y = over.top; y < over.bottom; ++y) {
    const uint32_t* image = committed.row(y).data();
    const uint32_t* own = s.pixels.row(y - s.y).data() - s.x;
    uint32_t* shown = s.display.row(y - s.y).data() - s.x;
    for (int32_t x = over.left; x < over.right; ++x)
      if (SkippedByTransparentPaste(own[x], look)) shown[x] = image[x];
  }
}

namespace {

// One axis of the drag step: the zoomed position clamped to keep one zoomed pixel over the
// image, then back to image pixels (truncated toward zero, as the zoomed step divides).
int32_t DragAxis(int32_t canvas, int32_t grab, int32_t size, int32_t shift, int32_t zoomedExtent) {
  const int64_t zoomedSize = ZoomedExtent(size, shift);
  int64_t z = int64_t{canvas} - grab;
  z = std::clamp<int64_t>(z, -zoomedSize + 1, int64_t{zoomedExtent} - 1);
  // Zoomed in, the step truncates toward zero as the zoomed division does; zoomed out, each
  // zoomed pixel moves the selection by a whole block.
  if (shift >= 0) return static_cast<int32_t>(z / (int64_t{1} << shift));
  return ToImage(static_cast<int32_t>(z), shift);
}

}  // namespace

PixelPoint DragStepPosition(const FloatingSelection& s, int32_t canvasX, int32_t canvasY,
                            int32_t zoomShift, int32_t zoomedWidth, int32_t zoomedHeight) {
  return {DragAxis(canvasX, s.grabX, s.width(), zoomShift, zoomedWidth),
          DragAxis(canvasY, s.grabY, s.height(), zoomShift, zoomedHeight)};
}

PixelPoint NudgedPosition(const FloatingSelection& s, int32_t dx, int32_t dy, int32_t width,
                          int32_t height) {
  auto axis = [](int32_t at, int32_t by, int32_t size, int32_t extent) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{at} + by, int64_t{1} - size, int64_t{extent} - 1));
  };
  return {axis(s.x, dx, s.width(), width), axis(s.y, dy, s.height(), height)};
}

PixelRect ClippedToImage(const FloatingSelection& s, int32_t width, int32_t height) {
  // 64-bit edges: a selection far outside must not wrap into the image.
  const int64_t left = std::max<int64_t>(s.x, 0);
  const int64_t top = std::max<int64_t>(s.y, 0);
  const int64_t right = std::min<int64_t>(int64_t{s.x} + s.width(), width);
  const int64_t bottom = std::min<int64_t>(int64_t{s.y} + s.height(), height);
  if (right <= left || bottom <= top) return {};
  return {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
          static_cast<int32_t>(bottom)};
}

void PasteDisplayInto(const FloatingSelection& s, Bitmap32& image, const SelectionLook& look) {
  const PixelRect over = ClippedToImage(s, image.width, image.height);
  const auto count = static_cast<size_t>(over.width());
  for (int32_t y = over.top; y < over.bottom; ++y) {
    uint32_t* dst = image.row(y).data() + over.left;
    const uint32_t* shown = s.display.row(y - s.y).data() + (over.left - s.x);
    // An opaque row of the display already holds what transparent mode pastes back.
    if (!look.transparent || !HasTransparency({shown, count})) {
      std::memcpy(dst, shown, count * 4);
      continue;
    }
    const uint32_t* own = s.pixels.row(y - s.y).data() + (over.left - s.x);
    for (size_t i = 0; i < count; ++i)
      if (!SkippedByTransparentPaste(own[i], look)) dst[i] = ComposeOver(shown[i], dst[i]);
  }
}

}  // namespace pict
