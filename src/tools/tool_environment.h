#pragma once
// What a tool may reach: the edit discipline on the open image, the colours of the two mouse
// buttons, the tool options, the status bar and a few window services. Everything else about
// the program stays out of a tool's sight.
//
// A preview:        draw on surface(), RefreshZoomedView(r), RestoreSurface(r).
// A completed edit: RestoreSurface(preview), CommitEdit(), draw on the new surface(),
//                   RefreshZoomedView(r), CommitSurface(r).
// `r` is what the drawing touched: the PixelRect a raster primitive returns, or the
// TouchedSpans it logged (a thin figure across a large picture touches far less than its
// rectangle); the whole image when omitted. Outside an edit in progress surface() equals
// committed().

#include <cstdint>
#include <span>
#include <string_view>

#include "core/bitmap32.h"
#include "core/color.h"
#include "core/pixel_rect.h"
#include "core/touched_spans.h"
#include "document/image_document.h"
#include "document/window_environment.h"
#include "platform/platform.h"
#include "tools/pointer_event.h"
#include "tools/tool_state.h"

namespace pict {

class ToolEnvironment {
 public:
  ToolEnvironment(ImageDocument& document, ToolState& state, const PaletteColors& colors,
                  WindowEnvironment& window, Platform& platform);

  // The current surface: it changes at every CommitEdit, so take it again afterwards.
  Bitmap32& surface();
  const Bitmap32& committed() const;
  int32_t imageWidth() const;
  int32_t imageHeight() const;

  void RestoreSurface(const PixelRect& region = kWholeImage);
  void RestoreSurface(const TouchedSpans& spans);
  // One history step; may throw std::bad_alloc, leaving the image and its history unchanged.
  void CommitEdit();
  void CommitSurface(const PixelRect& region = kWholeImage);
  void CommitSurface(const TouchedSpans& spans);
  void RefreshZoomedView(const PixelRect& region = kWholeImage);
  void RefreshZoomedView(const TouchedSpans& spans);

  // The floating selection made by the selection tools (any earlier one has been finished by
  // the canvas before the press reached the tool).
  void liftSelection(const PixelRect& area, LiftSource source,
                     std::span<const PixelPoint> outline = {});

  PixelWord foreground() const;
  PixelWord background() const;
  // The left button draws in the foreground colour, the right one in the background colour.
  PixelWord buttonColor(MouseButton button) const;

  ToolState& state() { return state_; }

  void setStatusText(int part, std::string_view text);
  void beep();
  void setCursor(CanvasCursor cursor);
  // While captured, the canvas also receives the moves and the release outside the image.
  void setCapture(bool captured) { captured_ = captured; }
  bool captured() const { return captured_; }

 private:
  ImageDocument& document_;
  ToolState& state_;
  const PaletteColors& colors_;
  WindowEnvironment& window_;
  Platform& platform_;
  bool captured_ = false;
};

}  // namespace pict
