/*
 * Passes a tool's requests on to the open document, the palette table, the status window and the
 * platform, holding no pixels itself. Drawing goes to the document's surface, and the same calls
 * then restore, commit or refresh what was touched. Those that name a region or logged spans share
 * one override: with wholeImage_ set, they cover the whole image instead. Colours are read from
 * the palette on every call, so a picked colour shows in the next one.
 */
#include "tools/tool_environment.h"

namespace pict {

ToolEnvironment::ToolEnvironment(ImageDocument& document, ToolState& state, PaletteColors& colors,
                                 WindowEnvironment& window, Platform& platform)
    : document_(document), state_(state), colors_(colors), window_(window), platform_(&platform) {}

// With platform_ null, beep(), setCursor() and the palette bar's repaint do nothing, while status
// text still goes out through window_.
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
  return *document_.selectOperand().pixels;  // the operand makes the surface
}
// Widened by the same flag as commitEdit(r), so undoing a failed in-place edit covers the same
// area that its commit would have.
void ToolEnvironment::revertCommittedInPlaceEdit(const PixelRect& region) {
  document_.revertCommitted(wholeImage_ ? kWholeImage : region);
}
int32_t ToolEnvironment::imageWidth() const {
  return document_.width();
}
int32_t ToolEnvironment::imageHeight() const {
  return document_.height();
}

void ToolEnvironment::restoreSurface(const PixelRect& region) {
  document_.restoreSurface(wholeImage_ ? kWholeImage : region);
}
void ToolEnvironment::restoreSurface(const TouchedSpans& spans) {
  // The override goes through the rectangle overload, since kWholeImage is a region and not a span
  // log; the spans are then not looked at.
  if (wholeImage_) return document_.restoreSurface(kWholeImage);
  document_.restoreSurface(spans);
}
void ToolEnvironment::commitSurface(const TouchedSpans& spans) {
  if (wholeImage_) return document_.commitSurface(kWholeImage);
  document_.commitSurface(spans);
}
void ToolEnvironment::refreshZoomedView(const TouchedSpans& spans) {
  if (wholeImage_) return document_.refreshZoomedView(kWholeImage);
  document_.refreshZoomedView(spans);
}
void ToolEnvironment::beginEdit() {
  document_.beginEdit();
}
void ToolEnvironment::commitEdit(const PixelRect& changedInPlace) {
  document_.commitEdit(wholeImage_ ? kWholeImage : changedInPlace);
}
// No region is named here, so there is nothing for wholeImage_ to widen.
void ToolEnvironment::commitEdit() {
  document_.commitEdit();
}
void ToolEnvironment::commitSurface(const PixelRect& region) {
  document_.commitSurface(wholeImage_ ? kWholeImage : region);
}
void ToolEnvironment::refreshZoomedView(const PixelRect& region) {
  document_.refreshZoomedView(wholeImage_ ? kWholeImage : region);
}

void ToolEnvironment::liftSelection(const PixelRect& area, LiftSource source,
                                    std::span<const PixelPoint> outline) {
  document_.liftSelection(area, source, outline);
}

PixelWord ToolEnvironment::foreground() const {
  return PixelFromColorRef(colors_[kPaletteForeground]);
}
PixelWord ToolEnvironment::background() const {
  return PixelFromColorRef(colors_[kPaletteBackground]);
}
PixelWord ToolEnvironment::buttonColor(MouseButton button) const {
  // Any button other than Right counts as the left one and gets the foreground colour.
  return button == MouseButton::Right ? background() : foreground();
}

PixelWord ToolEnvironment::dragColor() const {
  // Every drag state but Right maps to the left button, so a call outside a right-button drag
  // yields the foreground colour.
  return buttonColor(drag_.state == DragState::Right ? MouseButton::Right : MouseButton::Left);
}

void ToolEnvironment::setButtonColor(MouseButton button, PixelWord colour) {
  // The table holds ColorRef values, so the pixel is converted on the way in and back again on
  // reading: setButtonColor(Right, c) writes entry 16, which background() then reads.
  colors_[button == MouseButton::Right ? kPaletteBackground : kPaletteForeground] =
      ColorRefFromPixel(colour);
  // Asked for after the table is written, so that the repaint finds the new colour.
  if (platform_) platform_->invalidate(WindowPart::PaletteBar);
}

void ToolEnvironment::setStatusText(int part, std::string_view text) {
  window_.sendStatusText(part, text);
}
void ToolEnvironment::beep() {
  if (platform_) platform_->beep();
}
void ToolEnvironment::setCursor(CanvasCursor cursor) {
  if (platform_) platform_->setCanvasCursor(cursor);
}

}  // namespace pict
