/*
 * Passes a tool's requests on to the document, the palette, the window and the platform. Two
 * settings change what a call does: with wholeImage_ set, the region or spans given to a restore,
 * commit or refresh are replaced by kWholeImage, and with a null platform_ the beep, cursor and
 * palette repaint are skipped. The drag record decides which palette entry dragColor returns.
 */
#include "tools/tool_environment.h"

namespace pict {

ToolEnvironment::ToolEnvironment(ImageDocument& document, ToolState& state, PaletteColors& colors,
                                 WindowEnvironment& window, Platform& platform)
    : document_(document), state_(state), colors_(colors), window_(window), platform_(&platform) {}

ToolEnvironment::ToolEnvironment(ImageDocument& document, ToolState& state, PaletteColors& colors,
                                 WindowEnvironment& window)
    : document_(document), state_(state), colors_(colors), window_(window), platform_(nullptr) {}

Bitmap32& ToolEnvironment::surface() {
  return document_.surface();
}
const Bitmap32& ToolEnvironment::committed() const {
  return document_.committed();
}
Bitmap32& ToolEnvironment::committedForInPlaceEdit() {
  return *document_.SelectOperand().pixels;
}
int32_t ToolEnvironment::imageWidth() const {
  return document_.width();
}
int32_t ToolEnvironment::imageHeight() const {
  return document_.height();
}

void ToolEnvironment::RestoreSurface(const PixelRect& region) {
  document_.RestoreSurface(wholeImage_ ? kWholeImage : region);
}
void ToolEnvironment::RestoreSurface(const TouchedSpans& spans) {
  if (wholeImage_) return document_.RestoreSurface(kWholeImage);
  document_.RestoreSurface(spans);
}
void ToolEnvironment::CommitSurface(const TouchedSpans& spans) {
  if (wholeImage_) return document_.CommitSurface(kWholeImage);
  document_.CommitSurface(spans);
}
void ToolEnvironment::RefreshZoomedView(const TouchedSpans& spans) {
  if (wholeImage_) return document_.RefreshZoomedView(kWholeImage);
  document_.RefreshZoomedView(spans);
}
void ToolEnvironment::CommitEdit() {
  document_.CommitEdit();
}
void ToolEnvironment::CommitSurface(const PixelRect& region) {
  document_.CommitSurface(wholeImage_ ? kWholeImage : region);
}
void ToolEnvironment::RefreshZoomedView(const PixelRect& region) {
  document_.RefreshZoomedView(wholeImage_ ? kWholeImage : region);
}

void ToolEnvironment::liftSelection(const PixelRect& area, LiftSource source,
                                    std::span<const PixelPoint> outline) {
  document_.MakeSelection(area, source, outline);
}

PixelWord ToolEnvironment::foreground() const {
  // The table holds ColorRef values, with red and blue the other way round from a PixelWord, so
  // colours are converted when read here and converted back in setButtonColor.
  return PixelFromColorRef(colors_[kPaletteForeground]);
}
PixelWord ToolEnvironment::background() const {
  return PixelFromColorRef(colors_[kPaletteBackground]);
}
PixelWord ToolEnvironment::buttonColor(MouseButton button) const {
  // Any button other than Right counts as the left one.
  return button == MouseButton::Right ? background() : foreground();
}

PixelWord ToolEnvironment::dragColor() const {
  // A drag state of None also gives the foreground colour, so the result tells the buttons apart
  // only once the drag state is set.
  return buttonColor(drag_.state == DragState::Right ? MouseButton::Right : MouseButton::Left);
}

void ToolEnvironment::setButtonColor(MouseButton button, PixelWord colour) {
  colors_[button == MouseButton::Right ? kPaletteBackground : kPaletteForeground] =
      ColorRefFromPixel(colour);
  // The new colour is already stored at this point, and it stays in force without a platform to
  // repaint the bar.
  if (platform_) platform_->invalidate(WindowPart::PaletteBar);
}

void ToolEnvironment::setStatusText(int part, std::string_view text) {
  // This goes to the window, not the platform, so status texts are sent even when platform_ is
  // null.
  window_.sendStatusText(part, text);
}
void ToolEnvironment::beep() {
  if (platform_) platform_->beep();
}
void ToolEnvironment::setCursor(CanvasCursor cursor) {
  if (platform_) platform_->setCanvasCursor(cursor);
}

}  // namespace pict
