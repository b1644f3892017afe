#pragma once
// The image as the screen shows it at the current zoom. Only the part of the zoomed image that
// lies inside the view is rendered, into a buffer the size of that part, so memory and the cost
// of a refresh follow the screen and not the zoom: an 800 % view of a large photo needs no more
// than a 100 % one.
//
// Zoomed in (shift s > 0), every surface pixel becomes a 2^s x 2^s block, without smoothing.
// Zoomed out (s < 0), every zoomed pixel is the average of a 2^-s x 2^-s block of surface
// pixels, byte by byte, rounded to nearest with halves rounded up (a block with transparency
// weights colours by alpha); a block cut by the right or bottom edge averages the pixels it
// has. A pixel that is not opaque is shown over a checkerboard (document/checkerboard.h); an
// opaque picture's pixels are shown exactly as they are. The view only shows: it never changes
// the image.

#include <cstdint>
#include <vector>

#include "core/bitmap32.h"
#include "core/pixel_rect.h"
#include "core/touched_spans.h"

namespace pict {

struct ZoomRect {
  int32_t x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const ZoomRect&) const = default;
};

// Writes the zoomed pixels of `area` (zoomed image coordinates, inside the zoomed image) into
// `out`, rows top-down, `outStride` words apart (`area.width` when 0).
void RenderZoomedArea(const Bitmap32& surface, int32_t zoomShift, ZoomRect area, uint32_t* out,
                      size_t outStride = 0);

class ZoomedView {
 public:
  // Sets the part of the zoomed image that is visible; the next Render fills it.
  void setViewport(ZoomRect area);
  void render(const Bitmap32& surface, int32_t zoomShift);
  // Re-renders only the part of the viewport that shows `changed` (image pixels, inside the
  // surface): zoomed out, every block that `changed` touches is averaged again; the rest keeps
  // what it shows.
  void render(const Bitmap32& surface, int32_t zoomShift, const PixelRect& changed);
  // The same for every row span a drawing logged (clipped to the surface here). Zoomed out,
  // the spans of one block row mostly fall in the same blocks: a run of spans whose blocks
  // overlap or touch is averaged as one area.
  void render(const Bitmap32& surface, int32_t zoomShift, const TouchedSpans& changed);
  // Draws `picture`, whose top-left lies at image pixel `at`, over the view where it meets
  // `within` (image pixels, inside `under`), as it will be once pasted back. Without `keyed`
  // its pixels replace the image's, alpha included. With `keyed` (the transparent paste mode),
  // a pixel whose `keyed` word is `key` shows the pixel of `under` beneath it instead, and the
  // others are composed over that pixel (source over), so the area needs no render of its own
  // first. What is left not opaque is shown over the checkerboard.
  void overlay(const Bitmap32& picture, const Bitmap32* keyed, PixelWord key, const Bitmap32& under,
               PixelPoint at, int32_t zoomShift, const PixelRect& within);
  // Keeps the viewport inside a zoomed image of a new size, so that a render before the view
  // has been placed again never reads outside the surface.
  void clampTo(int32_t zoomedWidth, int32_t zoomedHeight);

  const ZoomRect& viewport() const { return viewport_; }
  // Rows top-down, viewport().width words each.
  const uint32_t* pixels() const { return pixels_.data(); }
  // The zoomed pixel (x, y) in zoomed image coordinates; it must lie inside the viewport.
  uint32_t pixelAt(int32_t x, int32_t y) const {
    return pixels_[static_cast<size_t>(y - viewport_.y) * static_cast<size_t>(viewport_.width) +
                   static_cast<size_t>(x - viewport_.x)];
  }

 private:
  // The part of the viewport that shows `changed`; empty when none does.
  ZoomRect areaShowing(int32_t zoomShift, const PixelRect& changed) const;
  void renderArea(const Bitmap32& surface, int32_t zoomShift, ZoomRect area);
  // The zoomed-out overlay of the zoomed pixels `zoomed` (inside the viewport).
  void overlayAveraged(const Bitmap32& picture, const Bitmap32* keyed, PixelWord key,
                       const Bitmap32& under, PixelPoint at, int32_t zoomShift, ZoomRect zoomed);

  ZoomRect viewport_;
  // Grows only; a refresh on every mouse move must not allocate.
  std::vector<uint32_t> pixels_;
  // The zoomed-out overlay's composed rows of one block row; grows only as well.
  std::vector<uint32_t> blockRows_;
};

}  // namespace pict
