#pragma once
// The zoom as a power of two: shift s shows the image at 2^s, from 12.5 % (s = -3) to 800 %
// (s = 3). Every conversion between image pixels and zoomed pixels (sizes, scroll positions,
// the pointer) goes through ToZoomed and ToImage, so that the two directions and the rounding
// of negative positions are decided in one place.
//
// Zoomed in, one image pixel is a 2^s x 2^s block of zoomed pixels; zoomed out, one zoomed
// pixel shows a 2^-s x 2^-s block of image pixels. A division always rounds towards minus
// infinity (an arithmetic shift), so a pointer left of or above the image during a drag maps to
// a negative position, never to 0. The values passed are at most a few million (image sides of
// up to 65,535 pixels at 800 %, pointer positions of 16 bits), so no product overflows.

#include <algorithm>
#include <cstdint>

namespace pict {

inline constexpr int32_t kMinZoomShift = -3;  // 12.5 %
inline constexpr int32_t kMaxZoomShift = 3;   // 800 %

// Image pixels to zoomed pixels: the first zoomed pixel showing image position `v`.
constexpr int32_t ToZoomed(int32_t v, int32_t shift) {
  return shift >= 0 ? v * (int32_t{1} << shift) : v >> -shift;
}

// Zoomed pixels to image pixels: the image pixel at the top-left of what zoomed position `v`
// shows.
constexpr int32_t ToImage(int32_t v, int32_t shift) {
  return shift >= 0 ? v >> shift : v * (int32_t{1} << -shift);
}

// The zoomed length of `length` image pixels from 0 (or the zoomed edge of an image edge):
// zoomed out, a block cut by the edge still shows as one zoomed pixel.
constexpr int32_t ZoomedExtent(int32_t length, int32_t shift) {
  return shift >= 0 ? ToZoomed(length, shift)
                    : ToZoomed(length + (int32_t{1} << -shift) - 1, shift);
}

// The zoom `steps` levels from `shift` (negative steps zoom out), kept within 12.5 % to 800 %.
constexpr int32_t NextZoomShift(int32_t shift, int steps) {
  return std::clamp(shift + steps, kMinZoomShift, kMaxZoomShift);
}

// "Fit to Window": the largest zoom from 12.5 % to 100 % at which a width x height image shows
// whole in a view whose inner size, without scroll bars, is viewWidth x viewHeight; 12.5 %
// when none does. The view shows the image one pixel into its host and needs a bar unless its
// page is at least the zoomed size plus two.
constexpr int32_t FitZoomShift(int32_t width, int32_t height, int32_t viewWidth,
                               int32_t viewHeight) {
  for (int32_t shift = 0; shift > kMinZoomShift; --shift) {
    if (ZoomedExtent(width, shift) + 2 <= viewWidth &&
        ZoomedExtent(height, shift) + 2 <= viewHeight)
      return shift;
  }
  return kMinZoomShift;
}

}  // namespace pict
