/*
 * Ends, lifts, copies, clears and crops the floating selection, and resizes the canvas. The
 * document does the pixel work; what it returns when a selection ends passes through drawText,
 * which draws a text box's text and commits it. selectAll, attributes and clearImage call
 * finish(true) first, so that what floats is settled before the whole image is lifted or resized.
 */
#include "app/selection_commands.h"

#include <string>

#include "app/dialogs/attributes_dialog.h"
#include "core/zoom_shift.h"

namespace pict {

PixelPoint SelectionCommands::visibleCorner() const {
  return {ToImage(view_.horizontal.position, document_.zoomShift()),
          ToImage(view_.vertical.position, document_.zoomShift())};
}

void SelectionCommands::drawText(const FinishedSelection& done) {
  // An ended picture selection, an empty text or an empty box draws nothing, so callers pass on
  // each result unchecked.
  if (!done.textBox || done.text.empty() || done.box.empty()) return;
  // The text goes into the current history state, over what finishing left there.
  platform_.drawText(document_.surface(), done.box, done.text, state_.textFont,
                     PixelFromColorRef(state_.paletteColors[kPaletteForeground]));
  document_.commitSurface(done.box);
  document_.refreshZoomedView(done.box);
}

void SelectionCommands::finish(bool pasteBack) {
  drawText(document_.finishSelection(pasteBack));
}

void SelectionCommands::selectAll(bool textBox) {
  finish(true);
  document_.liftSelection({0, 0, document_.width(), document_.height()},
                          textBox ? LiftSource::TextBox : LiftSource::Image);
}

void SelectionCommands::copy() {
  if (!document_.hasSelection()) return;
  platform_.setClipboard(
      MakeClipboardPicture(Bitmap32(document_.selection().pixels),
                           PixelFromColorRef(state_.paletteColors[kPaletteBackground])));
}

void SelectionCommands::cut() {
  // The copy comes first, because clear ends the selection that it reads.
  copy();
  clear();
}

void SelectionCommands::clear() {
  if (document_.hasSelection()) drawText(document_.clearSelection());
}

void SelectionCommands::copyTo() {
  if (document_.hasSelection()) files_.saveSelectionAs(document_.selection().pixels);
}

void SelectionCommands::crop() {
  // A text box's text is drawn into the cropped image, where the user saw it.
  if (document_.hasSelection()) drawText(document_.cropToSelection());
}

void SelectionCommands::attributes() {
  // The dialog runs before finish, so that cancelling it leaves a floating selection as it was.
  const auto size = RunAttributesDialog(platform_, document_.width(), document_.height());
  if (!size) return;
  finish(true);
  document_.resizeCanvas(size->width, size->height, true);
}

void SelectionCommands::clearImage() {
  finish(true);
  document_.resizeCanvas(document_.width(), document_.height(), false);
}

}  // namespace pict
