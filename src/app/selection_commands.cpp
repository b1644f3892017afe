#include "app/selection_commands.h"

#include <string>

#include "app/dialogs/attributes_dialog.h"
#include "core/file_io.h"
#include "core/grouped_number.h"
#include "core/translation.h"
#include "core/zoom_shift.h"
#include "formats/load_picture.h"

namespace pict {

namespace {

// The pointer's part of the status bar shows how far a long paste got: the pointer cannot move
// over the canvas while the read holds the input back, and its next move writes the part anew.
constexpr int kPasteProgressPart = 1;

}  // namespace

PixelPoint SelectionCommands::visibleCorner() const {
  return {ToImage(view_.horizontal.position, document_.zoomShift()),
          ToImage(view_.vertical.position, document_.zoomShift())};
}

void SelectionCommands::drawText(const FinishedSelection& done) {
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
  copy();
  clear();
}

void SelectionCommands::clear() {
  if (document_.hasSelection()) drawText(document_.clearSelection());
}

void SelectionCommands::paste() {
  finish(true);
  const PixelWord background = PixelFromColorRef(state_.paletteColors[kPaletteBackground]);
  auto picture = ReadClipboardPicture(platform_, background, [this](uint64_t bytesRead) {
    window_.sendStatusText(
        kPasteProgressPart,
        Substitute(Tr("StatusBar", "Reading the clipboard: %1 MB so far. Esc cancels."),
                   {GroupedNumber(static_cast<int64_t>(bytesRead >> 20))}));
  });
  window_.sendStatusText(kPasteProgressPart, "");
  if (!picture) {
    // The user who pressed Escape needs no message box to say so.
    if (picture.error().code != ErrorCode::Cancelled) ShowError(platform_, picture.error());
    return;
  }
  document_.showSelection(std::move(picture).value(), visibleCorner());
  // Clear and Cut leave the image under a pasted picture alone.
  document_.setSelectionFillHole(false);
}

void SelectionCommands::pasteFrom() {
  FileDialogRequest request;
  request.title = Tr("Dialog", "Paste From");
  request.filters = OpenFilters();
  request.filterIndex =
      FilterIndexOrFirst(state_.fileDialog.openFilterIndex, request.filters.size());
  request.defaultExtension = "bmp";
  const auto chosen = platform_.chooseOpenFile(request);
  if (!chosen) return;
  state_.fileDialog.openFilterIndex = chosen->filterIndex;
  finish(true);
  auto bytes = ReadWholeFile(chosen->path);
  Result<LoadedPicture> picture =
      bytes.ok()
          ? LoadPicture(bytes.value(), PixelFromColorRef(state_.paletteColors[kPaletteBackground]))
          : Result<LoadedPicture>(bytes.error());
  if (!picture) return ShowOpenFailure(platform_, chosen->path, picture.error().message);
  document_.showSelection(std::move(picture->pixels), visibleCorner());
}

void SelectionCommands::copyTo() {
  if (document_.hasSelection()) files_.saveSelectionAs(document_.selection().pixels);
}

void SelectionCommands::crop() {
  // A text box's text is drawn into the cropped image, where the user saw it.
  if (document_.hasSelection()) drawText(document_.cropToSelection());
}

void SelectionCommands::attributes() {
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
