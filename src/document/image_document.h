#pragma once
// The one open image with the buffers through which it is edited, shown and saved: the
// committed pixels (the image as of the last completed edit), the surface (drawn on and
// previewed) and the zoomed view (what the screen shows). The history keeps what each edit
// changed (undo_history.h).
//
// The surface is a copy of the committed pixels only while something is drawn on it: it is
// made when a tool or an operation first asks for it, and let go when the edit is committed
// or undone. In between the committed pixels are the surface, so an open picture costs one
// buffer of its size and not two.
//
// The committed pixels are the one record of the image size: `info` and `zoomedInfo` are
// derived from them and the zoom, so they cannot disagree. Every change allocates what it
// needs first and commits with moves that cannot fail: when memory runs out, std::bad_alloc
// leaves the document and its history as they were.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/bitmap32.h"
#include "core/bitmap_header.h"
#include "core/operand.h"
#include "core/pixel_rect.h"
#include "core/touched_spans.h"
#include "document/floating_selection.h"
#include "document/image_description.h"
#include "document/undo_history.h"
#include "document/window_environment.h"
#include "document/zoomed_view.h"

namespace pict {

// Where the pixels of a lifted selection come from.
enum class LiftSource {
  Image,     // the committed pixels
  FreeForm,  // the committed pixels inside the free-form outline, the background elsewhere
  TextBox,   // the background colour, under the text typed into it
};

// What finishing a selection left for its caller: a text box's text is drawn by the window
// layer into `box`, the part of the selection over the image.
struct FinishedSelection {
  bool wasActive = false;
  bool textBox = false;
  std::string text;
  PixelRect box;
};

// Larger than any image: clipped to an image it becomes the whole image.
inline constexpr PixelRect kWholeImage{0, 0, INT32_MAX, INT32_MAX};

class ImageDocument {
 public:
  // Start-up: a blank white 100 x 100 image with an empty history.
  explicit ImageDocument(WindowEnvironment& env);

  int32_t width() const { return committed_.width; }
  int32_t height() const { return committed_.height; }
  BitmapInfoHeader info() const { return MakeHeader32(width(), height()); }
  // The image size at the zoom (ZoomedExtent); its image size saturates, since the view never
  // holds the whole zoomed image.
  BitmapInfoHeader zoomedInfo() const;
  const Bitmap32& committed() const { return committed_; }
  // The surface to draw on; making its copy may throw std::bad_alloc, which changes nothing.
  Bitmap32& surface();
  // What the surface shows, without making a copy.
  const Bitmap32& surface() const { return ownsSurface() ? surface_ : committed_; }
  bool ownsSurface() const { return !surface_.pixels.empty(); }
  const ZoomedView& zoomedView() const { return zoomedView_; }
  const UndoHistory& history() const { return history_; }
  // The history's memory budget (UndoHistory::DefaultBudget until set).
  void setHistoryBudget(size_t bytes) { history_.setBudget(bytes); }

  // The zoom, kMinZoomShift to kMaxZoomShift (core/zoom_shift.h): the image shows at 2^shift.
  int32_t zoomShift() const { return zoomShift_; }
  // The zoom's one setter: the zoomed view follows at once and the canvas moves.
  void setZoomShift(int32_t shift);
  // Sets the part of the zoomed image that the screen shows.
  void setViewport(ZoomRect area);

  const std::string& fileName() const { return fileName_; }
  void setFileName(std::string name) { fileName_ = std::move(name); }
  // The depth the status bar shows (ShownBitDepth), of the file the picture was read from or
  // saved to.
  uint16_t fileBitDepth() const { return ShownBitDepth(transparent_, fileBitDepth_); }
  void setFileBitDepth(uint16_t depth) { fileBitDepth_ = depth; }
  // Whether some committed pixel is not opaque, kept up to date by every committed step.
  bool hasTransparency() const { return transparent_; }

  // `region` (image pixels, clipped to the image), or the row spans a drawing logged, names what
  // an edit changed; the copies and the re-render touch only those rows and spans, so a small
  // edit costs what it touches.
  // Discards a preview: the surface becomes the committed pixels again.
  void restoreSurface(const PixelRect& region = kWholeImage);
  void restoreSurface(const TouchedSpans& spans);
  // Ends an edit drawn on the surface: the committed pixels take the surface, whose copy then
  // goes. While the newest history step is open (from its beginning to the next Undo, Repeat
  // or open), the pixels it changes are kept in that step first; should that fail,
  // std::bad_alloc leaves the surface as the committed pixels are, and a step that kept
  // nothing is taken back. Not for putting back an in-place edit: see revertCommitted.
  void commitSurface(const PixelRect& region = kWholeImage);
  void commitSurface(const TouchedSpans& spans);
  // Re-renders the part of the visible zoomed view that shows `region` from the surface and
  // asks for the view to be shown.
  void refreshZoomedView(const PixelRect& region = kWholeImage);
  void refreshZoomedView(const TouchedSpans& spans);
  void refreshDisplay();
  // The commit points of an edit: each begins one history step. Every one allocates before it
  // changes anything: on std::bad_alloc the document and its history are as they were.
  // An edit to be drawn on the surface next and committed with commitSurface: the surface
  // and the committed pixels agree when it is called.
  void beginEdit();
  // Puts back the committed pixels of `region` where an in-place edit that failed before its
  // step wrote them: the surface, taken before the write, still shows them as they were.
  // Nothing enters the history.
  void revertCommitted(const PixelRect& region);
  // An edit already written into the committed pixels within `changedInPlace`, the surface
  // (taken before the write) still showing the image as it was: the step keeps the
  // surface's pixels there.
  void commitEdit(const PixelRect& changedInPlace);
  // Either of the two above where nothing says what changed: the step keeps whatever the
  // committed pixels changed against the surface (found by comparing them), then takes what
  // commitSurface commits. Costs one comparison of the picture.
  void commitEdit();

  // The image operations' target, and their two ends. An operation computes into
  // `operand.pixels` (the committed pixels), then finishes; should it or the finish throw,
  // abandonOperand puts the committed pixels back as the surface still shows them.
  Operand selectOperand();
  void finishOperandInPlace(const Operand& operand);
  void finishOperandResized(const Operand& operand);
  void abandonOperand(Operand& operand);

  // The floating selection (see floating_selection.h). While it is active the image operations
  // act on it, and the view shows it over the image.
  const FloatingSelection& selection() const { return selection_; }
  bool hasSelection() const { return selection_.active; }
  // Lifts `area` (inside the image) into a new selection; `outline` is the closed free-form
  // outline for LiftSource::FreeForm. Any earlier selection must have been finished.
  void liftSelection(const PixelRect& area, LiftSource source,
                     std::span<const PixelPoint> outline = {});
  // A selection that was not lifted from the image (pasted): it is always pasted back.
  void showSelection(Bitmap32&& pixels, PixelPoint at);
  // The same in two halves, so that a large pasted picture is composed on a worker:
  // PrepareSelection (any thread) reads only `committed`, which nothing writes meanwhile, and
  // composes the selection at `at` for `look`; showSelection then makes it the selection.
  static FloatingSelection PrepareSelection(Bitmap32&& pixels, PixelPoint at,
                                            const Bitmap32& committed, const SelectionLook& look);
  void showSelection(FloatingSelection&& prepared);
  // Ends the selection, pasting it back into the image as one history step when it moved or
  // changed and `pasteBack` holds.
  FinishedSelection finishSelection(bool pasteBack);
  // Clear Selection: fills the hole it left while it still stands where it was taken from
  // (one history step), then ends it without pasting it back.
  FinishedSelection clearSelection();
  // The drag of the selection by the pointer, in zoomed canvas pixels. A step returns whether
  // the selection moved.
  void beginSelectionDrag(int32_t canvasX, int32_t canvasY);
  bool dragSelectionTo(int32_t canvasX, int32_t canvasY);
  void endSelectionDrag();
  // Escape during a drag: the selection goes back to where the drag began, at the size it had.
  void cancelSelectionDrag();
  // A drag by a handle, in zoomed canvas pixels. A step shows the new size at once from the
  // pixels as they were when the drag began (nearest neighbour), and returns whether the box
  // changed.
  void beginSelectionResize(SelectionPart handle, int32_t canvasX, int32_t canvasY);
  bool resizeSelectionTo(int32_t canvasX, int32_t canvasY, bool keepAspect);
  // The release: the pixels as they were, for the caller to resample to the dragged size (an
  // operand of the selection), then endSelectionResize with whether it did. Without a
  // resample the drag is undone.
  Operand selectionResizeOperand();
  void endSelectionResize(bool resampled);
  // The arrow keys: the selection moves by (dx, dy) image pixels, kept over the image as a drag
  // keeps it; returns whether it moved.
  bool nudgeSelection(int32_t dx, int32_t dy);
  // A text box whose text needs more lines grows downward to `height`, within the picture;
  // returns whether it grew.
  bool growTextBox(int32_t height);
  // After the paste mode or the background colour changed.
  void recomposeSelection();
  // The text box's text (UTF-8), cut after kTextBoxMaxLength characters; the edit that takes
  // the typing reads back what was kept.
  void setSelectionText(std::string text);
  void setSelectionFillHole(bool fill) { selection_.fillHoleOnClear = fill; }
  // Attributes and Clear Image: the image takes the new size, filled with the background
  // colour, keeping its top-left part when `keepImage`; one history step. Crop: the
  // selection's own pixels become the image; one history step.
  void resizeCanvas(int32_t width, int32_t height, bool keepImage);
  FinishedSelection cropToSelection();

  // Replaces the image by an opened picture: the history restarts with it as its only state.
  void replaceImage(Bitmap32&& picture) { replaceImage(PrepareImage(std::move(picture))); }
  // The same in two halves, so that the scan of a large picture can be done on a worker:
  // PrepareImage (any thread, the document untouched) finds the transparency; replaceImage then
  // moves the picture in.
  struct PreparedImage {
    Bitmap32 pixels;
    bool transparent = false;
  };
  static PreparedImage PrepareImage(Bitmap32&& picture);
  void replaceImage(PreparedImage&& image);
  // Undo and Repeat: the previous / next history state becomes the image; false when there is
  // none.
  bool stepBack();
  bool stepForward();
  // Shutdown: the history and the surface are let go.
  void close() {
    history_.clearHistory();
    stepOpen_ = false;
    surface_ = {};
  }

 private:
  // After the committed pixels took a new size.
  void rebuildForNewSize(Bitmap32&& before);
  // Undo (`back`) or Repeat of the history step next in that direction.
  bool installStep(bool back);
  // The step of an operation on the whole picture or of a new size: `before` (the surface,
  // or the committed pixels replaced) goes into the history whole.
  void commitWholePicture(Bitmap32&& before);
  // Begins a step that keeps the committed pixels of `area` before the caller writes them
  // there and calls finishInPlaceEdit; on std::bad_alloc nothing changed.
  void beginInPlaceEdit(const PixelRect& area);
  void finishInPlaceEdit(const PixelRect& area);
  // After a commit: the surface's copy goes, the committed pixels are the surface again.
  void releaseSurface() noexcept { surface_ = Bitmap32{}; }
  // Begins a step that keeps the surface's pixels where the committed pixels, written in
  // place, differ from them in `spans`.
  void beginStepKeepingInPlaceChanges(std::span<const RowSpan> spans);
  // Keeps in the open step what the surface changes against the committed pixels in `spans`.
  void keepSurfaceChanges(std::span<const RowSpan> spans);
  // After a commit that could not keep its changes: the step is closed, and taken back when it
  // kept nothing; the caller shows the committed pixels on the surface again.
  void giveUpDrawnEdit() noexcept;
  // Keeps the zoomed view inside the zoomed image and moves the canvas.
  void rebuildZoomedInfo();
  // The selection's display changed: recompose it and show it again.
  void rebuildSelectionSurface();
  void renderSelection(const PixelRect& region);
  // Shows the selection at its new place or size, where it stood at `old` before.
  void showSelectionMoved(const PixelRect& old);
  // Makes `next` the image as one history step; on failure the image stays as it was.
  void installImage(Bitmap32&& next);
  PixelWord background() const { return env_.selectionLook().background; }
  // Whether a committed pixel of `region` or of `spans` is not opaque.
  bool committedHasTransparency(const PixelRect& region) const;
  bool committedHasTransparency(const TouchedSpans& spans) const;
  // After a commit that wrote some pixels, with whether those it wrote over and those it wrote
  // have transparency: a step can only add transparency where it wrote, so an opaque picture
  // checks just those pixels, and the whole picture is scanned again only when the step
  // painted over some of its transparency.
  void noteCommitted(bool replacedTransparency, bool wroteTransparency);
  // After a step that may have changed any pixel (an operation, a new size).
  void rescanTransparency();
  // Shows the new depth in the status bar when the picture gained or lost transparency.
  void setTransparent(bool transparent);

  WindowEnvironment& env_;
  Bitmap32 committed_;
  Bitmap32 surface_;  // empty while the committed pixels are the surface
  UndoHistory history_;
  // Whether commitSurface adds to the newest history step: while the current state is the one
  // that step leads to, from its beginning to the next Undo, Repeat or open. So a text box's
  // text, drawn after its paste-back, joins the paste-back's step.
  bool stepOpen_ = false;
  ZoomedView zoomedView_;
  FloatingSelection selection_;
  int32_t zoomShift_ = 0;
  std::string fileName_;
  uint16_t fileBitDepth_ = 24;
  bool transparent_ = false;
};

}  // namespace pict
