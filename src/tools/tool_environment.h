#pragma once
// What a tool may reach: the edit discipline on the open image, the colours of the two mouse
// buttons, the tool options, the status bar and a few window services. Everything else about
// the program stays out of a tool's sight.
//
// A preview:        draw on surface(), refreshZoomedView(r), restoreSurface(r).
// A completed edit: restoreSurface(preview), beginEdit(), draw on surface(),
//                   refreshZoomedView(r), commitSurface(r).
// `r` is what the drawing touched: the PixelRect a raster primitive returns, or the
// TouchedSpans it logged (a thin figure across a large picture touches far less than its
// rectangle); the whole image when omitted. Outside an edit in progress surface() equals
// committed().

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "core/bitmap32.h"
#include "core/color.h"
#include "core/pixel_rect.h"
#include "core/touched_spans.h"
#include "document/image_document.h"
#include "document/window_environment.h"
#include "platform/platform.h"
#include "tools/drag_record.h"
#include "tools/pointer_event.h"
#include "tools/tool_state.h"

namespace pict {

class ToolEnvironment {
 public:
  ToolEnvironment(ImageDocument& document, ToolState& state, PaletteColors& colors,
                  WindowEnvironment& window, Platform& platform);
  // Without a desktop (the batch tool, the benchmarks): no beep, cursor or repaint.
  ToolEnvironment(ImageDocument& document, ToolState& state, PaletteColors& colors,
                  WindowEnvironment& window);

  // The surface to draw on: made on first use as a copy of the committed pixels and let go
  // when an edit is committed, so take it again after one. Making it may throw std::bad_alloc.
  Bitmap32& surface();
  const Bitmap32& committed() const;
  // For an edit that computes its result straight into the committed pixels and then calls
  // commitEdit(r), in the order of the image operations: the surface (made here, if need be)
  // shows the picture as it was, and the step keeps only `r` of it. Should the edit fail
  // before its step, revertCommittedInPlaceEdit(r) puts back what the surface still shows.
  Bitmap32& committedForInPlaceEdit();
  void revertCommittedInPlaceEdit(const PixelRect& region);
  int32_t imageWidth() const;
  int32_t imageHeight() const;

  void restoreSurface(const PixelRect& region = kWholeImage);
  void restoreSurface(const TouchedSpans& spans);
  // One history step (ImageDocument::beginEdit and commitEdit); each may throw
  // std::bad_alloc, leaving the image and its history unchanged, and so may a commitSurface
  // that keeps what the step changed.
  void beginEdit();
  void commitEdit(const PixelRect& changedInPlace);
  void commitEdit();
  void commitSurface(const PixelRect& region = kWholeImage);
  void commitSurface(const TouchedSpans& spans);
  void refreshZoomedView(const PixelRect& region = kWholeImage);
  void refreshZoomedView(const TouchedSpans& spans);

  // The floating selection made by the selection tools (any earlier one has been finished by
  // the canvas before the press reached the tool).
  void liftSelection(const PixelRect& area, LiftSource source,
                     std::span<const PixelPoint> outline = {});

  PixelWord foreground() const;
  PixelWord background() const;
  // The left button draws in the foreground colour, the right one in the background colour.
  PixelWord buttonColor(MouseButton button) const;
  // The colour of the button that began the drag (the right one for state 1, else the left).
  PixelWord dragColor() const;
  // Sets the colour of a mouse button (the picker) and repaints the palette bar's boxes.
  void setButtonColor(MouseButton button, PixelWord colour);

  ToolState& state() { return state_; }
  DragRecord& drag() { return drag_; }
  int32_t zoomShift() const { return document_.zoomShift(); }

  void setStatusText(int part, std::string_view text);
  void beep();
  void setCursor(CanvasCursor cursor);
  // While captured, the canvas also receives the moves and the release outside the image.
  void setCapture(bool captured) { captured_ = captured; }
  bool captured() const { return captured_; }

  // Work a tool's helper thread left for the interface thread: `post` (safe from any thread)
  // asks the event loop to call the canvas back there. Unset, nothing is posted.
  void setWorkPoster(std::function<void()> post) { postWork_ = std::move(post); }
  void postWork() const {
    if (postWork_) postWork_();
  }

  // Every restore, commit and refresh covers the whole image, whatever region it names: the
  // way that copies everything on every move, kept to check the regions against.
  void setWholeImageEdits(bool whole) { wholeImage_ = whole; }

 private:
  ImageDocument& document_;
  ToolState& state_;
  PaletteColors& colors_;
  WindowEnvironment& window_;
  Platform* platform_;
  DragRecord drag_;
  bool captured_ = false;
  bool wholeImage_ = false;
  std::function<void()> postWork_;
};

}  // namespace pict
