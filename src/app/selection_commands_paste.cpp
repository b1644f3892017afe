// Paste and Paste From. The clipboard is read on the interface thread, where its traffic
// belongs, under its own cancellable wait; what follows, the decoding and the composing of the
// selection, runs on the worker for a large picture.

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "app/selection_commands.h"
#include "core/file_io.h"
#include "core/grouped_number.h"
#include "core/message_text.h"
#include "core/translation.h"
#include "formats/load_picture.h"

namespace pict {
namespace {

// The pointer's part of the status bar shows how far a long paste got: the pointer cannot move
// over the canvas while the read holds the input back, and its next move writes the part anew.
constexpr int kPasteProgressPart = 1;

}  // namespace

void SelectionCommands::showPasted(bool large, std::string what, PictureSource source,
                                   FailureReport report, MakeWay makeWay, bool fillHoleOnClear) {
  // The worker reads the committed pixels under the selection; whatever could write them
  // waits, greyed, until the selection is shown.
  const Bitmap32& committed = document_.committed();
  auto prepare = [source = std::move(source), at = visibleCorner(), look = window_.selectionLook(),
                  &committed]() -> Result<FloatingSelection> {
    auto picture = source();
    PICT_TRY(picture);
    return ImageDocument::PrepareSelection(std::move(picture).value(), at, committed, look);
  };
  auto show = [this, report = std::move(report), makeWay = std::move(makeWay),
               fillHoleOnClear](Result<FloatingSelection>& prepared) {
    if (!prepared.ok()) return report(prepared.error());
    // A selection that floats is pasted back only now, so that a failure or a Cancel leaves
    // it floating; the new one was composed over the image without it.
    const bool pastedBack = document_.hasSelection();
    makeWay();
    finish(true);
    prepared->fillHoleOnClear = fillHoleOnClear;
    document_.showSelection(std::move(prepared).value());
    if (pastedBack && window_.selectionLook().transparent) document_.recomposeSelection();
  };
  if (!large) {
    Result<FloatingSelection> prepared = prepare();
    return show(prepared);
  }
  longWork_.work->start(std::move(what), [prepare = std::move(prepare), show = std::move(show)] {
    auto prepared = std::make_shared<Result<FloatingSelection>>(prepare());
    return BackgroundWork::Commit([show, prepared] { show(*prepared); });
  });
}

void SelectionCommands::paste(MakeWay makeWay) {
  auto content = ReadClipboardContent(platform_, [this](uint64_t bytesRead) {
    window_.sendStatusText(
        kPasteProgressPart,
        Substitute(Tr("StatusBar", "Reading the clipboard: %1 MB so far. Esc cancels."),
                   {GroupedNumber(static_cast<int64_t>(bytesRead >> 20))}));
  });
  window_.sendStatusText(kPasteProgressPart, "");
  if (!content) {
    // The user who pressed Escape needs no message box to say so.
    if (content.error().code != ErrorCode::Cancelled) ShowError(platform_, content.error());
    return;
  }
  const bool large =
      longWork_.takesBytes(content->encodedBytes()) || longWork_.takesPixels(content->pixelCount());
  const PixelWord background = PixelFromColorRef(state_.paletteColors[kPaletteBackground]);
  auto read = std::make_shared<ClipboardContent>(std::move(content).value());
  // Clear and Cut leave the image under a pasted picture alone.
  showPasted(
      large, Tr("Status", "Pasting"),
      [read, background] { return DecodeClipboardContent(std::move(*read), background); },
      [this](const Error& e) { ShowError(platform_, e); }, std::move(makeWay), false);
}

void SelectionCommands::pasteFrom(MakeWay makeWay) {
  FileDialogRequest request;
  request.title = Tr("Dialog", "Paste From");
  request.filters = OpenFilters();
  request.filterIndex =
      FilterIndexOrFirst(state_.fileDialog.openFilterIndex, request.filters.size());
  request.defaultExtension = "bmp";
  const auto chosen = platform_.chooseOpenFile(request);
  if (!chosen) return;
  state_.fileDialog.openFilterIndex = chosen->filterIndex;
  const std::string path = chosen->path;
  std::error_code unknownSize;
  const uintmax_t size = std::filesystem::file_size(path, unknownSize);
  const PixelWord background = PixelFromColorRef(state_.paletteColors[kPaletteBackground]);
  showPasted(
      !unknownSize && longWork_.takesBytes(size),
      Substitute(Tr("Status", "Pasting %1"),
                 {QuotedName(std::filesystem::path(path).filename().string())}),
      [path, background]() -> Result<Bitmap32> {
        auto bytes = ReadWholeFile(path);
        if (!bytes.ok()) return bytes.error();
        auto picture = LoadPicture(bytes.value(), background);
        if (!picture.ok()) return picture.error();
        return std::move(picture->pixels);
      },
      [this, path](const Error& e) { ShowOpenFailure(platform_, path, e.message); },
      std::move(makeWay), true);
}

}  // namespace pict
