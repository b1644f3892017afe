#pragma once
// A rectangle of pixels floating over the image: lifted from it by a selection tool or
// "Select All", pasted from the clipboard or a file, or opened as a text box. The document owns
// the one selection; it is the operand of the image operations while it exists, and it ends when
// it is finished (pasted back when it moved or changed) or discarded.
//
// `pixels` are the selection's own; `display` is what is shown and pasted back: a copy of them
// in opaque mode, which replaces the pixels under it, alpha included; and in transparent mode
// the same with every background-coloured pixel replaced by the committed pixel under it, the
// rest shown and pasted back composed over the image (source over). An opaque pixel composed
// over anything is itself, so for opaque selections transparent mode only skips the background
// colour. The display keeps the selection's alpha rather than a composite, so that it stays
// right while the selection is dragged over other pixels.

#include <cstdint>
#include <string>
#include <vector>

#include "core/bitmap32.h"
#include "core/pixel_rect.h"
#include "document/selection_handles.h"

namespace pict {

// Marks a selection that was not lifted unchanged from the image (pasted, changed by an
// operation, or a text box), so that finishing always pastes it back.
inline constexpr int32_t kNotLifted = INT32_MIN;

// How the selection is shown and pasted back.
struct SelectionLook {
  bool transparent = false;
  PixelWord background = 0x00FFFFFF;
};

// The longest text a text box keeps, in characters: Unicode code points, so that an accented
// letter or an emoji counts once however many bytes or UTF-16 units it takes.
inline constexpr size_t kTextBoxMaxLength = 255;

struct FloatingSelection {
  bool active = false;
  int32_t originX = 0, originY = 0;  // where it was lifted, or kNotLifted
  int32_t x = 0, y = 0;              // top-left in image pixels; may lie outside the image
  Bitmap32 pixels;
  Bitmap32 display;
  // The selection still stands where it was taken from: Clear Selection and Cut fill its area
  // with the background colour.
  bool fillHoleOnClear = true;
  bool dragging = false;
  // The pointer's zoomed offset from the selection's zoomed top-left, while dragging.
  int32_t grabX = 0, grabY = 0;
  // Where the drag began, for Escape to put the selection back.
  PixelPoint dragFrom;
  // A drag by a handle (`dragging` holds too): the handle, the box and the canvas position
  // where it began, and the pixels as they were then. `pixels` holds a quick preview at the
  // dragged size meanwhile; the result is resampled once, from `resizeSource`.
  SelectionPart resizeHandle = SelectionPart::Outside;
  PixelRect resizeFrom;
  int32_t resizePressX = 0, resizePressY = 0;
  Bitmap32 resizeSource;
  // The closed outline of a free-form selection (its last point is its first).
  std::vector<PixelPoint> freeFormOutline;
  bool textBox = false;
  std::string text;  // the text box's text (UTF-8), at most kTextBoxMaxLength characters

  int32_t width() const { return pixels.width; }
  int32_t height() const { return pixels.height; }
  PixelRect rect() const { return {x, y, x + pixels.width, y + pixels.height}; }
  bool unmoved() const { return x == originX && y == originY; }
  bool resizing() const { return resizeHandle != SelectionPart::Outside; }
};

// Rebuilds `display` from `pixels` for the look, against the committed image under the
// selection (display pixels outside the image keep the selection's own pixels).
void ComposeSelection(FloatingSelection& s, const Bitmap32& committed, const SelectionLook& look);

// One drag step in zoomed pixels: the selection's new top-left when the pointer is at
// (canvasX, canvasY), clamped so that at least one zoomed pixel stays over the zoomed image.
PixelPoint DragStepPosition(const FloatingSelection& s, int32_t canvasX, int32_t canvasY,
                            int32_t zoomShift, int32_t zoomedWidth, int32_t zoomedHeight);

// The top-left after a nudge by (dx, dy) image pixels, with the drag step's clamp: at least one
// pixel of the selection stays over the width x height image.
PixelPoint NudgedPosition(const FloatingSelection& s, int32_t dx, int32_t dy, int32_t width,
                          int32_t height);

// The part of the selection that lies over a width x height image, in image pixels.
PixelRect ClippedToImage(const FloatingSelection& s, int32_t width, int32_t height);

// Whether transparent mode skips `own`: a pixel of the background colour, alpha included.
constexpr bool SkippedByTransparentPaste(PixelWord own, const SelectionLook& look) {
  return look.transparent && own == look.background;
}

// Puts the clipped part of `display` into `image` at the selection's place: copied in opaque
// mode; in transparent mode composed over the image, and skipped where the selection's own
// pixel is of the background colour.
void PasteDisplayInto(const FloatingSelection& s, Bitmap32& image, const SelectionLook& look);

}  // namespace pict
