/*
 * Places the resize handles around a selection, finds which part of it the pointer is on, and
 * works out the box a handle drag leads to. Handle squares and hit tests share one layout, so a
 * handle reacts exactly where HandleRects puts it. The part found then selects the cursor and
 * tells ResizedBox which edges move. All functions depend on their arguments alone, so a drag can
 * be worked out afresh from its starting box at each step.
 */
#include "document/selection_handles.h"

#include <algorithm>
#include <cmath>

#include "core/image_limits.h"

namespace pict {
namespace {

// A corner belongs to one horizontal and one vertical group and so moves two edges; a middle
// handle belongs to one group and moves one.
bool MovesLeft(SelectionPart h) {
  return h == SelectionPart::TopLeft || h == SelectionPart::Left || h == SelectionPart::BottomLeft;
}
bool MovesRight(SelectionPart h) {
  return h == SelectionPart::TopRight || h == SelectionPart::Right ||
         h == SelectionPart::BottomRight;
}
bool MovesTop(SelectionPart h) {
  return h == SelectionPart::TopLeft || h == SelectionPart::Top || h == SelectionPart::TopRight;
}
bool MovesBottom(SelectionPart h) {
  return h == SelectionPart::BottomLeft || h == SelectionPart::Bottom ||
         h == SelectionPart::BottomRight;
}

// One axis of the new box: the edge a handle holds stays; an axis no handle edge moves is
// centred on the old one, which only a kept aspect ratio changes.
int32_t PlacedStart(int32_t start, int32_t end, int64_t size, bool movesStart, bool movesEnd) {
  // For an old edge pair 10 and 30 and a new size of 25, a moving start gives 5, a moving end
  // keeps 10, and centring gives 10 + (20 - 25) / 2 = 8, as the division drops the half.
  if (movesStart) return static_cast<int32_t>(int64_t{end} - size);
  if (movesEnd) return start;
  return static_cast<int32_t>(start + (int64_t{end} - start - size) / 2);
}

// A handle's start on one axis, moved inside low .. high when the edge would cut it.
int32_t Pinned(int32_t at, int32_t low, int32_t high) {
  // The reach is the exact distance of a handle when the selection's edge touches the view's edge.
  // A handle further out belongs to an edge scrolled out of view and stays out there, instead of
  // sticking to the border.
  constexpr int32_t kReach = kHandleSize + 1;
  const int32_t last = high - kHandleSize;
  if (at < low && at >= low - kReach) return low;
  if (at > last && at <= last + kReach) return last;
  return at;
}

}  // namespace

std::array<ViewRect, kHandleCount> HandleRects(const ViewRect& shown, const ViewRect& visible) {
  // Outside the border, which lies one pixel around `shown`.
  const int32_t left = shown.x - 1 - kHandleSize;
  const int32_t right = shown.x + shown.width + 1;
  const int32_t top = shown.y - 1 - kHandleSize;
  const int32_t bottom = shown.y + shown.height + 1;
  const int32_t middleX = shown.x + shown.width / 2 - kHandleSize / 2;
  const int32_t middleY = shown.y + shown.height / 2 - kHandleSize / 2;
  auto square = [&](int32_t x, int32_t y) {
    return ViewRect{Pinned(x, visible.x, visible.x + visible.width),
                    Pinned(y, visible.y, visible.y + visible.height), kHandleSize, kHandleSize};
  };
  // Clockwise from the top left. SelectionPartAt uses the index into this array for kHandles, so
  // both must keep the same order.
  return {square(left, top),      square(middleX, top),  square(right, top),
          square(right, middleY), square(right, bottom), square(middleX, bottom),
          square(left, bottom),   square(left, middleY)};
}

// Handles are tested before the body, because a pinned handle can lie over the selection. Where
// squares overlap on a small selection, the earlier one wins. The body includes the one-pixel
// border.
SelectionPart SelectionPartAt(const ViewRect& shown, const ViewRect& visible, ViewPoint at) {
  const auto squares = HandleRects(shown, visible);
  for (size_t i = 0; i < kHandleCount; ++i)
    if (squares[i].contains(at)) return kHandles[i];
  return shown.grownBy(1).contains(at) ? SelectionPart::Body : SelectionPart::Outside;
}

CanvasCursor CursorOver(SelectionPart part) {
  switch (part) {
    case SelectionPart::Outside:
    case SelectionPart::Body:
      return CanvasCursor::Move;
    case SelectionPart::TopLeft:
    case SelectionPart::BottomRight:
      return CanvasCursor::SizeFallingDiagonal;
    case SelectionPart::TopRight:
    case SelectionPart::BottomLeft:
      return CanvasCursor::SizeRisingDiagonal;
    case SelectionPart::Top:
    case SelectionPart::Bottom:
      return CanvasCursor::SizeVertical;
    case SelectionPart::Left:
    case SelectionPart::Right:
      return CanvasCursor::SizeHorizontal;
  }
  // Reached only by a value that is none of the listed parts.
  return CanvasCursor::Move;
}

// Finds the size first, then limits it, and places the box last so that the held edge does not
// move. `from` must not be empty, as its sides are divisors. Dragging the top-left handle of
// (10,10,30,20) by dx = -10 with the aspect kept asks for 30 x 10; the scale is 1.5, the size 30 x
// 15 and the box (0,5,30,20).
PixelRect ResizedBox(const PixelRect& from, SelectionPart handle, int32_t dx, int32_t dy,
                     bool keepAspect) {
  const bool horizontal = MovesLeft(handle) || MovesRight(handle);
  const bool vertical = MovesTop(handle) || MovesBottom(handle);
  const int64_t width0 = from.width(), height0 = from.height();
  int64_t width = width0 + (MovesRight(handle) ? dx : MovesLeft(handle) ? -int64_t{dx} : 0);
  int64_t height = height0 + (MovesBottom(handle) ? dy : MovesTop(handle) ? -int64_t{dy} : 0);
  // Dragging past the opposite edge stops at one pixel and does not mirror the box: a width of 20
  // with the right handle moved by -50 gives 1.
  width = std::max<int64_t>(width, 1);
  height = std::max<int64_t>(height, 1);
  if (keepAspect) {
    // A corner follows the axis the pointer stretched more; a middle handle its own axis.
    double scale =
        horizontal ? static_cast<double>(width) / width0 : static_cast<double>(height) / height0;
    if (horizontal && vertical)
      scale = std::max(static_cast<double>(width) / width0, static_cast<double>(height) / height0);
    width = std::max<int64_t>(1, std::llround(width0 * scale));
    height = std::max<int64_t>(1, std::llround(height0 * scale));
  }
  width = std::min(width, kMaxImageAxis);
  height = std::min(height, kMaxImageAxis);
  if (width * height > kMaxImagePixels) {
    // Shrink what the drag grew, both sides when the proportions are kept.
    if (keepAspect) {
      // The square root spreads the cut over both sides. If the limit were 1000, 50 x 40 would
      // shrink by 0.707 to 35 x 28; dropping the fractions keeps the product under the limit.
      const double fit = std::sqrt(static_cast<double>(kMaxImagePixels) / (width * height));
      width = std::max<int64_t>(1, static_cast<int64_t>(width * fit));
      height = std::max<int64_t>(1, static_cast<int64_t>(height * fit));
    } else if (width != width0) {
      // A corner drag that changed both sides gives up width only: with a limit of 1000, 50 x 40
      // would become 25 x 40.
      width = kMaxImagePixels / height;
    } else {
      height = kMaxImagePixels / width;
    }
  }
  const int32_t left =
      PlacedStart(from.left, from.right, width, MovesLeft(handle), MovesRight(handle));
  const int32_t top =
      PlacedStart(from.top, from.bottom, height, MovesTop(handle), MovesBottom(handle));
  return {left, top, static_cast<int32_t>(left + width), static_cast<int32_t>(top + height)};
}

int32_t ZoomedDeltaToImage(int32_t zoomedDelta, int32_t zoomShift) {
  // Division rounds toward zero, so small moves act alike in both directions: at shift 3, anything
  // from -7 to 7 gives 0, where a right shift would turn -1 into -1.
  if (zoomShift >= 0) return zoomedDelta / (int32_t{1} << zoomShift);
  // Zoomed out, one zoomed pixel covers several image pixels: at shift -2, a move of 5 gives 20.
  // The product is formed in 64 bits and clamped, as it may not fit in 32.
  const int64_t image = int64_t{zoomedDelta} << -zoomShift;
  return static_cast<int32_t>(std::clamp<int64_t>(image, INT32_MIN, INT32_MAX));
}

}  // namespace pict
