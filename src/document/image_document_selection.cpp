// The document's side of the floating selection: lifting, showing, dragging, finishing and
// clearing it, and the commands that give the image a new size from it or around it.

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/zoom_shift.h"
#include "document/image_document.h"
#include "raster/fill_rect.h"
#include "raster/nearest_scale.h"
#include "raster/polygon.h"

namespace pict {
namespace {

// The mask starts as all zeros, so equality with this value alone marks a pixel as inside. Outline
// and fill are both drawn with it, so edge pixels are lifted too.
constexpr PixelWord kMaskInside = 0x00FFFFFF;

// The parts of `a` outside `b`: at most four rectangles.
std::array<PixelRect, 4> Subtract(const PixelRect& a, const PixelRect& b) {
  const PixelRect common = a.intersected(b);
  if (common.empty()) return {a, {}, {}, {}};
  // The top and bottom strips take the full width and the side strips only the height of the
  // common part, so no pixel lands in two strips. With a = (0,0,10,10) and b = (3,2,13,12) the
  // common part is (3,2,10,10): the strips are (0,0,10,2) and (0,2,3,10), and the other two are
  // empty.
  return {PixelRect{a.left, a.top, a.right, common.top},
          PixelRect{a.left, common.bottom, a.right, a.bottom},
          PixelRect{a.left, common.top, common.left, common.bottom},
          PixelRect{common.right, common.top, a.right, common.bottom}};
}

std::string SizeText(int32_t width, int32_t height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

std::string PositionText(int32_t x, int32_t y) {
  return std::to_string(x) + "," + std::to_string(y);
}

}  // namespace

// In transparent mode the view also gets the selection's own pixels, which it compares with the
// background to find the see-through ones. The region may reach past the image, as a selection
// can, so it is clipped.
void ImageDocument::renderSelection(const PixelRect& region) {
  const SelectionLook look = env_.selectionLook();
  const Bitmap32& s = std::as_const(*this).surface();
  zoomedView_.overlay(selection_.display, look.transparent ? &selection_.pixels : nullptr,
                      look.background, s, {selection_.x, selection_.y}, zoomShift_,
                      region.intersected({0, 0, s.width, s.height}));
}

// Builds the new selection aside and moves it in near the end, so a failed allocation leaves the
// present one untouched. The present one is replaced without being pasted back, so it must be
// finished beforehand. Rows are read from the image without clipping: when pixels are copied,
// `area` must lie inside it.
void ImageDocument::liftSelection(const PixelRect& area, LiftSource source,
                                  std::span<const PixelPoint> outline) {
  FloatingSelection next;
  // The background stays wherever nothing is copied over it: outside a free-form outline, and all
  // over a text box.
  next.pixels = Bitmap32(area.width(), area.height(), background());
  if (source == LiftSource::FreeForm) {
    // The mask covers only the selection's rectangle: the outline moves with it.
    next.freeFormOutline.assign(outline.begin(), outline.end());
    std::vector<PixelPoint> local(outline.begin(), outline.end());
    // The kept outline stays in image coordinates, while the mask needs its own: with the area's
    // corner at (10,20), the point (13,25) becomes (3,5).
    for (PixelPoint& p : local) p = {p.x - area.left, p.y - area.top};
    Bitmap32 mask(area.width(), area.height(), 0);
    DrawPolygonAlternate(mask, local, kMaskInside, kMaskInside);
    for (int32_t y = 0; y < area.height(); ++y) {
      const uint32_t* inside = mask.row(y).data();
      const uint32_t* image = committed_.row(area.top + y).data() + area.left;
      uint32_t* own = next.pixels.row(y).data();
      for (int32_t x = 0; x < area.width(); ++x)
        if (inside[x] == kMaskInside) own[x] = image[x];
    }
  } else if (source == LiftSource::Image) {
    for (int32_t y = 0; y < area.height(); ++y)
      std::memcpy(next.pixels.row(y).data(), committed_.row(area.top + y).data() + area.left,
                  static_cast<size_t>(area.width()) * 4);
  }
  // The origin remembers where the pixels came from, so that finishSelection can leave out the
  // paste-back, and its history step, for a selection that was never moved.
  next.originX = next.x = area.left;
  next.originY = next.y = area.top;
  next.textBox = source == LiftSource::TextBox;
  // A text box is always pasted back, since its text is drawn over it.
  if (next.textBox) next.originX = kNotLifted;
  ComposeSelection(next, committed_, env_.selectionLook());
  next.active = true;
  selection_ = std::move(next);
  env_.sendStatusText(2, SizeText(area.width(), area.height()));
  refreshZoomedView(selection_.rect());
}

// Works from its arguments alone and leaves installing to the caller, so a failure in here cannot
// disturb the selection on screen. The origin is marked as not lifted because these pixels did not
// come from the image at that place, so they must be pasted back even if never moved.
FloatingSelection ImageDocument::PrepareSelection(Bitmap32&& pixels, PixelPoint at,
                                                  const Bitmap32& committed,
                                                  const SelectionLook& look) {
  FloatingSelection next;
  next.pixels = std::move(pixels);
  next.originX = kNotLifted;
  next.originY = at.y;
  next.x = at.x;
  next.y = at.y;
  ComposeSelection(next, committed, look);
  next.active = true;
  return next;
}

void ImageDocument::showSelection(Bitmap32&& pixels, PixelPoint at) {
  FloatingSelection next =
      PrepareSelection(std::move(pixels), at, committed_, env_.selectionLook());
  // The replacement takes over the flag of the selection it replaces. The other overload installs
  // the flag just as it was prepared.
  next.fillHoleOnClear = selection_.fillHoleOnClear;
  showSelection(std::move(next));
}

void ImageDocument::showSelection(FloatingSelection&& prepared) {
  selection_ = std::move(prepared);
  env_.sendStatusText(2, SizeText(selection_.width(), selection_.height()));
  refreshZoomedView(selection_.rect());
}

// Ends the selection, with or without pasting it, and returns what the caller may still need of
// it, such as a text box's text and place. With no active selection it only refreshes the display
// and returns a default record.
FinishedSelection ImageDocument::finishSelection(bool pasteBack) {
  FinishedSelection done;
  if (!selection_.active) {
    refreshDisplay();
    return done;
  }
  done.wasActive = true;
  done.textBox = selection_.textBox;
  done.text = selection_.text;
  // The box is cut to the image: a selection 10 wide at x = -3 gives the columns 0 to 7. It comes
  // out empty when the selection lies wholly outside, and then nothing is pasted.
  done.box = ClippedToImage(selection_, width(), height());
  // Mid-drag the display may be a preview composed without transparency, or composed for another
  // place, so it must not reach the image.
  if (pasteBack && !selection_.dragging && !selection_.unmoved() && !done.box.empty()) {
    // Composing again takes in the image and the look as they are now, before the edit below
    // starts to change the image.
    ComposeSelection(selection_, committed_, env_.selectionLook());
    beginInPlaceEdit(done.box);  // the paste-back is one history step
    PasteDisplayInto(selection_, committed_, env_.selectionLook());
    finishInPlaceEdit(done.box);
  }
  selection_ = FloatingSelection{};
  env_.postViewRefresh();
  refreshDisplay();
  return done;
}

// Fills the place the selection was lifted from, if that is still wanted, and then drops the
// selection without pasting it. The fill is a history step of its own.
FinishedSelection ImageDocument::clearSelection() {
  if (selection_.fillHoleOnClear) {
    const PixelWord bg = background();
    if (!selection_.freeFormOutline.empty()) {
      beginEdit();
      const PixelRect drawn = DrawPolygonAlternate(surface_, selection_.freeFormOutline, bg, bg);
      commitSurface(drawn);
    } else {
      // The current rectangle can stand for the hole because starting a drag or resize, or
      // nudging, drops the flag first.
      const PixelRect hole = ClippedToImage(selection_, width(), height());
      beginInPlaceEdit(hole);
      FillPixelRect(committed_, hole, bg);
      finishInPlaceEdit(hole);
    }
  }
  return finishSelection(false);
}

void ImageDocument::beginSelectionDrag(int32_t canvasX, int32_t canvasY) {
  // The grab offset is kept in zoomed pixels, so the selection stays under the pointer at the same
  // spot: with its corner drawn at 100 and a press at 107, grabX is 7.
  selection_.grabX = canvasX - ToZoomed(selection_.x, zoomShift_);
  selection_.grabY = canvasY - ToZoomed(selection_.y, zoomShift_);
  // cancelSelectionDrag returns the selection here.
  selection_.dragFrom = {selection_.x, selection_.y};
  selection_.dragging = true;
  selection_.fillHoleOnClear = false;
}

// Returns false when the pointer has not moved far enough to change the image position, which
// spares a redraw. The display is not composed again at each step; endSelectionDrag does that once
// for transparent mode.
bool ImageDocument::dragSelectionTo(int32_t canvasX, int32_t canvasY) {
  const BitmapInfoHeader zoomed = zoomedInfo();
  const PixelPoint to =
      DragStepPosition(selection_, canvasX, canvasY, zoomShift_, zoomed.biWidth, zoomed.biHeight);
  if (to.x == selection_.x && to.y == selection_.y) return false;
  // Must be taken before x and y change, since showSelectionMoved compares it with the new
  // rectangle.
  const PixelRect old = selection_.rect();
  selection_.x = to.x;
  selection_.y = to.y;
  showSelectionMoved(old);
  env_.sendStatusText(1, PositionText(to.x, to.y));
  return true;
}

// Expects selection_ to be at its new place and size already, with `old` the rectangle it covered
// before.
void ImageDocument::showSelectionMoved(const PixelRect& old) {
  // Only the uncovered strips need the image again; the selection is drawn over the rest.
  const Bitmap32& s = std::as_const(*this).surface();
  const PixelRect image{0, 0, s.width, s.height};
  for (const PixelRect& strip : Subtract(old, selection_.rect()))
    if (!strip.empty()) zoomedView_.render(s, zoomShift_, strip.intersected(image));
  renderSelection(selection_.rect());
  env_.postShowZoomedView();
}

void ImageDocument::endSelectionDrag() {
  selection_.dragging = false;
  // A transparent display contains image pixels from beneath the selection, so it has to be made
  // again for the new place. An opaque one is the same anywhere.
  if (env_.selectionLook().transparent)
    ComposeSelection(selection_, committed_, env_.selectionLook());
}

void ImageDocument::cancelSelectionDrag() {
  if (!selection_.dragging) return;
  // A resize also sets `dragging`, but has pixels and a size to restore as well as a position, so
  // it takes its own way out.
  if (selection_.resizing()) {
    endSelectionResize(false);
    return;
  }
  const PixelRect old = selection_.rect();
  selection_.x = selection_.dragFrom.x;
  selection_.y = selection_.dragFrom.y;
  selection_.dragging = false;
  ComposeSelection(selection_, committed_, env_.selectionLook());
  showSelectionMoved(old);
  env_.sendStatusText(1, PositionText(selection_.x, selection_.y));
}

void ImageDocument::beginSelectionResize(SelectionPart handle, int32_t canvasX, int32_t canvasY) {
  Bitmap32 preview = selection_.pixels;  // may throw: nothing changed yet
  // The original pixels move into resizeSource and the copy takes their place as the preview, so
  // the selection keeps its size until the first step.
  selection_.resizeSource = std::exchange(selection_.pixels, std::move(preview));
  selection_.resizeHandle = handle;
  // Steps are measured from this box and the press point, not from the previous step, so rounding
  // does not add up during a long drag.
  selection_.resizeFrom = selection_.rect();
  selection_.resizePressX = canvasX;
  selection_.resizePressY = canvasY;
  selection_.dragFrom = {selection_.x, selection_.y};
  selection_.dragging = true;
  selection_.fillHoleOnClear = false;
}

// Shows a quick nearest-pixel preview at the size the pointer asks for. Returns false if the box
// stays the same. The final pixels are set by endSelectionResize.
bool ImageDocument::resizeSelectionTo(int32_t canvasX, int32_t canvasY, bool keepAspect) {
  const int32_t dx = ZoomedDeltaToImage(canvasX - selection_.resizePressX, zoomShift_);
  const int32_t dy = ZoomedDeltaToImage(canvasY - selection_.resizePressY, zoomShift_);
  const PixelRect box =
      ResizedBox(selection_.resizeFrom, selection_.resizeHandle, dx, dy, keepAspect);
  if (box == selection_.rect()) return false;
  const PixelRect old = selection_.rect();
  if (box.width() != selection_.width() || box.height() != selection_.height()) {
    // Done before the position changes, so a failed allocation does not leave the selection moved.
    // Scaling starts from the original pixels, so shrinking and then growing within one drag loses
    // no detail.
    selection_.pixels.reshapeForOverwrite(box.width(), box.height());  // may throw
    ScaleNearest(selection_.resizeSource, selection_.pixels);
  }
  selection_.x = box.left;
  selection_.y = box.top;
  // The view keys transparent mode on the selection's own pixels, so the preview needs only
  // their copy; the release (or a finish, which never pastes back mid-drag) composes in full.
  SelectionLook preview = env_.selectionLook();
  preview.transparent = false;
  ComposeSelection(selection_, committed_, preview);
  showSelectionMoved(old);
  env_.sendStatusText(2, SizeText(box.width(), box.height()));
  return true;
}

// Lets an image operation work on the pixels from before the drag instead of the coarse preview.
// The pointers refer to resizeSource, so the operation has to run before endSelectionResize
// empties it.
Operand ImageDocument::selectionResizeOperand() {
  Operand op;
  op.pixels = &selection_.resizeSource;
  op.displayPixels = &selection_.resizeSource;
  op.isSelection = true;
  return op;
}

void ImageDocument::endSelectionResize(bool resampled) {
  // The rectangle takes its size from the pixels, so the previewed one must be noted before they
  // are replaced.
  const PixelRect old = selection_.rect();
  // Resampled, the source now holds the result at the dragged size and place; else it is the
  // selection as it was before the drag.
  selection_.pixels = std::move(selection_.resizeSource);
  // The pixels moved back above already restore the old size; only the position is left to undo.
  if (!resampled) {
    selection_.x = selection_.resizeFrom.left;
    selection_.y = selection_.resizeFrom.top;
  }
  selection_.resizeSource = Bitmap32{};
  selection_.resizeHandle = SelectionPart::Outside;
  selection_.dragging = false;
  if (resampled) {
    // As any operation on the selection: it is pasted back, as one step, when it finishes.
    rebuildSelectionSurface();
    env_.postViewRefresh();
    return;
  }
  ComposeSelection(selection_, committed_, env_.selectionLook());
  showSelectionMoved(old);
  env_.sendStatusText(2, SizeText(selection_.width(), selection_.height()));
}

// A nudge is a complete move with no release to follow, so unlike a drag step it composes at once.
bool ImageDocument::nudgeSelection(int32_t dx, int32_t dy) {
  const PixelPoint to = NudgedPosition(selection_, dx, dy, width(), height());
  if (to.x == selection_.x && to.y == selection_.y) return false;
  const PixelRect old = selection_.rect();
  selection_.x = to.x;
  selection_.y = to.y;
  selection_.fillHoleOnClear = false;
  ComposeSelection(selection_, committed_, env_.selectionLook());
  showSelectionMoved(old);
  env_.sendStatusText(1, PositionText(to.x, to.y));
  return true;
}

bool ImageDocument::growTextBox(int32_t newHeight) {
  // Growth stops at the image's lower edge: in an image 100 high, a box at y = 90 has room for 10
  // rows, so a request for 30 gives 10. The 64-bit sum keeps a far negative y from overflowing.
  const int64_t room = int64_t{height()} - selection_.y;
  const auto grown = static_cast<int32_t>(std::min<int64_t>(newHeight, room));
  if (!selection_.textBox || grown <= selection_.height()) return false;
  Bitmap32 next(selection_.width(), grown, background());  // may throw: nothing changed yet
  // The old rows keep their place at the top; the added ones below stay background.
  for (int32_t y = 0; y < selection_.height(); ++y)
    std::memcpy(next.row(y).data(), selection_.pixels.row(y).data(),
                static_cast<size_t>(next.width) * 4);
  const PixelRect old = selection_.rect();
  selection_.pixels = std::move(next);
  ComposeSelection(selection_, committed_, env_.selectionLook());
  // The box grew from a fixed corner and covers all of `old`, so no strip of the image is
  // uncovered and just the selection is drawn.
  showSelectionMoved(old);
  env_.sendStatusText(2, SizeText(selection_.width(), selection_.height()));
  env_.postViewRefresh();
  return true;
}

// The display is a composed copy, so it goes stale when the image beneath or the look changes, and
// has to be made again.
void ImageDocument::recomposeSelection() {
  if (!selection_.active) return;
  ComposeSelection(selection_, committed_, env_.selectionLook());
  refreshDisplay();
}

void ImageDocument::setSelectionText(std::string text) {
  // Cut after kTextBoxMaxLength characters, never inside one (the text is UTF-8).
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. With a limit of 2, the
    // bytes 61 C3 A9 62 hold three characters; the third starts at index 3, so the text is cut to
    // 3 bytes and the two-byte character stays whole.
    const bool startsCharacter = (static_cast<uint8_t>(text[i]) & 0xC0) != 0x80;
    if (startsCharacter && ++characters > kTextBoxMaxLength) {
      text.resize(i);
      break;
    }
  }
  selection_.text = std::move(text);
}

// To be called once an operation has changed the selection's pixels. Marking it as not lifted
// makes finishSelection paste it even at its old place, where it would otherwise count as unmoved
// and the change would be lost.
void ImageDocument::rebuildSelectionSurface() {
  selection_.fillHoleOnClear = false;
  selection_.originX = kNotLifted;
  ComposeSelection(selection_, committed_, env_.selectionLook());
  env_.sendStatusText(2, SizeText(selection_.width(), selection_.height()));
  refreshDisplay();
}

// Keeps the top-left part common to both sizes and leaves the rest background: going from 100 x 80
// to 120 x 50 keeps 100 x 50 pixels and adds 20 background columns on the right.
void ImageDocument::resizeCanvas(int32_t newWidth, int32_t newHeight, bool keepImage) {
  Bitmap32 next(newWidth, newHeight, background());
  if (keepImage) {
    const int32_t keptWidth = std::min(newWidth, width());
    for (int32_t y = 0; y < std::min(newHeight, height()); ++y)
      std::memcpy(next.row(y).data(), committed_.row(y).data(), static_cast<size_t>(keptWidth) * 4);
  }
  installImage(std::move(next));
}

// Makes the selection the whole image. It does not check for an active selection and reports one
// regardless, so the caller must make sure of it.
FinishedSelection ImageDocument::cropToSelection() {
  // A copy, not a move: if installImage throws, the selection is still complete. It is reset only
  // after the new image is in.
  Bitmap32 next = selection_.pixels;  // its own pixels, also in transparent mode
  FinishedSelection done;
  done.wasActive = true;
  done.textBox = selection_.textBox;
  done.text = selection_.text;
  // The selection now fills the new image, so the box starts at (0,0) instead of its former place.
  done.box = {0, 0, next.width, next.height};
  installImage(std::move(next));
  selection_ = FloatingSelection{};
  refreshDisplay();
  return done;
}

// Puts the new image in place first, then offers the old one to the history. Either both succeed,
// or the exception goes on to the caller.
void ImageDocument::installImage(Bitmap32&& next) {
  Bitmap32 old = std::exchange(committed_, std::move(next));
  try {
    rebuildForNewSize(std::move(old));
  } catch (...) {
    // std::move alone empties nothing, so pixels still in `old` mean they were not taken, and the
    // old image can go back. The zoomed header is then rebuilt to match its size.
    if (!old.empty()) {  // the history did not take it: the step failed
      committed_ = std::move(old);
      rebuildZoomedInfo();
    }
    throw;
  }
}

}  // namespace pict
