/*
 * Opens and saves the document's picture and keeps the file name, save format, saved state and
 * recent list in step with it. Opening runs from a chooser, a dropped file or the recent list
 * through openImageByName to ReadPicture and then install; saving runs through a SaveTarget to
 * EncodeAndWrite and noteWritten. Large pictures take the same steps through longWork_, split into
 * a part that reads or encodes and a part that updates the document and shows messages. The
 * document counts as modified while its history state differs from the one markSaved recorded.
 */
#include "app/file_commands.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>
#include <string_view>
#include <system_error>

#include "app/dialogs/gif_dialog.h"
#include "app/dialogs/jpeg_dialog.h"
#include "app/dialogs/multiple_rotation_dialog.h"
#include "app/menu_state.h"
#include "app/rotation_series_writer.h"
#include "app/save_encoder.h"
#include "core/file_io.h"
#include "core/message_text.h"
#include "core/translation.h"
#include "formats/jpeg/jpeg_encoder.h"
#include "formats/load_picture.h"

namespace pict {
namespace {

// The icon or cursor format at an opened image's depth; true colour for the depths (32, 16,
// those of PNG images) that have no format of their own.
SaveFormat IconFormatFor(SaveKind kind, uint16_t depth) {
  for (const SaveFormatInfo& info : kSaveFormats) {
    if (info.kind == kind && info.bitsPerPixel == depth) return info.format;
  }
  return kind == SaveKind::Icon ? SaveFormat::IconTrueColor : SaveFormat::CursorTrueColor;
}

// The save format that writes a picture back the way it was opened.
SaveFormat SaveFormatFor(const LoadedPicture& picture) {
  switch (picture.kind) {
    case ImageFileKind::Jpeg:
      return SaveFormat::Jpeg;
    case ImageFileKind::Gif:
      return SaveFormat::Gif;
    case ImageFileKind::Png:
      return SaveFormat::Png;
    case ImageFileKind::Webp:
      return SaveFormat::Webp;
    case ImageFileKind::WebpLossless:
      return SaveFormat::WebpLossless;
    case ImageFileKind::Tiff:
      return SaveFormat::Tiff;
    case ImageFileKind::Icon:
      return IconFormatFor(SaveKind::Icon, picture.bitDepth);
    case ImageFileKind::Cursor:
    case ImageFileKind::AnimatedCursor:
      return IconFormatFor(SaveKind::Cursor, picture.bitDepth);
    case ImageFileKind::IconLibrary:
      return IconFormatFor(SaveKind::Icon, picture.bitDepth);
    case ImageFileKind::Bmp:
      break;
  }
  // Only a bitmap gets this far, as the other kinds returned above. A depth without a case of its
  // own, such as 16, is written back with 24 bits.
  switch (picture.bitDepth) {
    case 32:
      return SaveFormat::Bitmap32;
    case 8:
      return SaveFormat::Bitmap8;
    case 4:
      return SaveFormat::Bitmap4;
    case 1:
      return SaveFormat::BitmapMonochrome;
    default:
      return SaveFormat::Bitmap24;
  }
}

// Joins the failures into one message, so that a series with many bad files brings up one box. The
// heading is followed by a blank line and then one line per file with its reason.
Error SeriesFailure(const std::vector<FailedFile>& failed) {
  std::string text = Tr("Message", "Pictorine cannot save these files of the series:");
  text += "\n";
  for (const FailedFile& f : failed) {
    text += "\n";
    text += QuotedName(f.path) + ": " + ReasonSentence(f.error.message);
  }
  return MakeError(ErrorCode::Io, text);
}

// The document's file name with its folder, so that the chooser starts there even for a name
// given relative to the folder the program started in; empty for a new picture.
std::string ProposedName(const std::string& fileName) {
  if (fileName.empty()) return {};
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(fileName, ignored);
  return absolute.empty() ? fileName : absolute.string();
}

}  // namespace

// Puts the quoted file name in place of %1 and adds the reason after a blank line. The error code
// is passed on unchanged.
Error NamingTheFile(std::string_view sentence, const std::string& path, const Error& e) {
  return {e.code, Substitute(sentence, {QuotedName(path)}) + "\n\n" + ReasonSentence(e.message)};
}

void ShowOpenFailure(Platform& platform, const std::string& name, std::string_view reason) {
  const Error e{ErrorCode::Io, std::string(reason)};
  ShowError(platform, NamingTheFile(Tr("Message", "Pictorine cannot open %1."), name, e));
}

std::vector<FileFilter> OpenFilters() {
  return {{Tr("Filter", "All Supported Files"),
           "*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.webp;*.tif;*.tiff;*.ico;*.cur"},
          {Tr("Filter", "Bitmap"), "*.bmp"},
          {"GIF", "*.gif"},
          {"JPEG", "*.jpg;*.jpeg"},
          {"PNG", "*.png"},
          {"WebP", "*.webp"},
          {"TIFF", "*.tif;*.tiff"},
          {Tr("Filter", "Icons and cursors"), "*.ico;*.cur"}};
}

// The filters follow the order of kSaveFormats. chooseSaveTarget turns the chosen index back into
// a format, so this order has to agree with the one FilterIndexOf and SaveFormatFromFilterIndex
// use.
std::vector<FileFilter> SaveFilters() {
  std::vector<FileFilter> filters;
  for (const SaveFormatInfo& info : kSaveFormats) {
    const std::string source(info.filterText);
    filters.push_back({Tr("Filter", source.c_str()), std::string(info.pattern)});
  }
  return filters;
}

FileCommands::FileCommands(Platform& platform, AppState& state, ImageDocument& document,
                           ScrollView& view, MenuState& menu, WindowEnvironment& env)
    : platform_(platform),
      state_(state),
      document_(document),
      view_(view),
      menu_(menu),
      env_(env),
      savedStateId_(document.history().currentStateId()) {}

// Compares state ids, not pixels, so the answer costs nothing even for a large picture.
bool FileCommands::modified() const {
  return document_.history().currentStateId() != savedStateId_;
}

void FileCommands::markSaved() {
  savedStateId_ = document_.history().currentStateId();
}

// True means the caller may replace the image: nothing has changed, the user gave up the changes,
// or the save went through. Cancel, or any answer other than Yes and No, returns false.
bool FileCommands::confirmDiscard() {
  if (!modified()) return true;
  const MessageBoxAnswer answer = platform_.messageBox(
      Tr("Message", "The image has changed. Save the changes?"), kMessageCaption,
      MessageBoxButtons::YesNoCancel, MessageBoxIcon::Question);
  if (answer == MessageBoxAnswer::No) return true;
  if (answer != MessageBoxAnswer::Yes) return false;
  // The answer waits for the save, so it is written at once.
  if (document_.fileName().empty() || menu_.saveGreyed == kMfGrayed)
    saveAs(false);
  else
    saveDocument(false);
  // A save that failed or was called off in the chooser never reaches markSaved, so the document
  // still counts as modified and the caller stops.
  return !modified();
}

void FileCommands::openImageDialog() {
  if (!confirmDiscard()) return;
  FileDialogRequest request;
  request.title = Tr("Dialog", "Open");
  request.filters = OpenFilters();
  request.filterIndex =
      FilterIndexOrFirst(state_.fileDialog.openFilterIndex, request.filters.size());
  request.defaultExtension = "bmp";
  auto chosen = platform_.chooseOpenFile(request);
  if (!chosen) return;
  state_.fileDialog.openFilterIndex = chosen->filterIndex;
  state_.dialogFileName = chosen->path;
  openImageByName(chosen->path);
}

void FileCommands::openDroppedFile(const std::string& path) {
  if (!confirmDiscard()) return;
  state_.dialogFileName = path;
  openImageByName(path);
}

void FileCommands::openImageByName(const std::string& name) {
  // The colour is taken before the work starts and handed over by value, so that reading the file
  // does not depend on state_.
  const PixelWord background = PixelFromColorRef(state_.paletteColors[kPaletteBackground]);
  std::error_code ignored;
  const uintmax_t size = std::filesystem::file_size(name, ignored);
  // When the size cannot be found, the file is read at once, and ReadPicture then reports why it
  // cannot be opened.
  if (ignored || !longWork_.takesBytes(size)) {
    Result<OpenedPicture> opened = ReadPicture(name, background);
    return installPicture(name, opened);
  }
  longWork_.work->start(
      Substitute(Tr("Status", "Opening %1"),
                 {QuotedName(std::filesystem::path(name).filename().string())}),
      [this, name, background] {
        // The outer function only reads and decodes; the function it returns installs the picture,
        // which touches the document and may show a message box. The shared pointer keeps the
        // result alive between the two.
        auto opened = std::make_shared<Result<OpenedPicture>>(ReadPicture(name, background));
        return [this, name, opened] { installPicture(name, *opened); };
      });
}

// Uses no member, only its arguments, so it can run away from the interface thread. Running out of
// memory or threads comes back as an error like an unreadable file does, and the old picture is
// still in place.
Result<FileCommands::OpenedPicture> FileCommands::ReadPicture(const std::string& name,
                                                              PixelWord background) {
  try {
    Result<LoadedPicture> loaded = [&]() -> Result<LoadedPicture> {
      auto bytes = ReadWholeFile(name);
      if (!bytes.ok()) return bytes.error();
      return LoadPicture(bytes.value(), background);
    }();  // the file's bytes are let go before the surface is copied
    if (!loaded.ok()) return loaded.error();
    OpenedPicture opened;
    // The pixels have to be moved out before the rest of the loaded picture is; the other way
    // round they would be taken from an emptied object. install afterwards needs only the kind,
    // depth, hot spot and damage flag from opened.loaded.
    opened.image = ImageDocument::PrepareImage(std::move(loaded->pixels));
    opened.loaded = std::move(loaded.value());
    return opened;
  } catch (const std::bad_alloc&) {
    return MakeError(ErrorCode::TooLarge, std::string(Tr("Message", kOutOfMemoryText.data())));
  } catch (const std::system_error& e) {
    // Mostly a decoder's thread that could not start: out of the same resources as memory.
    return MakeError(ErrorCode::TooLarge, TextOfSystemError(e));
  }
}

// Both ways of reading, at once and through longWork_, end here, so failures to read and failures
// to install are reported in the same words.
void FileCommands::installPicture(const std::string& name, Result<OpenedPicture>& opened) {
  if (!opened.ok()) return ShowOpenFailure(platform_, name, opened.error().message);
  try {
    install(name, opened.value());
  } catch (const std::bad_alloc&) {
    ShowOpenFailure(platform_, name, Tr("Message", kOutOfMemoryText.data()));
  }
}

void FileCommands::install(const std::string& name, OpenedPicture& opened) {
  // Everything was read, decoded and allocated before the old image is let go.
  const LoadedPicture& picture = opened.loaded;
  const SaveFormat saveFormat = SaveFormatFor(picture);
  const bool cursor =
      picture.kind == ImageFileKind::Cursor || picture.kind == ImageFileKind::AnimatedCursor;
  // Save would write the one picture shown over the file of many: only Save As is offered.
  const bool composed =
      picture.kind == ImageFileKind::AnimatedCursor || picture.kind == ImageFileKind::IconLibrary;
  // Copying the name can run out of memory, so it is done while the old image is still there;
  // after replaceImage the copy is only moved.
  std::string fileName = name;
  document_.replaceImage(std::move(opened.image));
  document_.setFileBitDepth(picture.bitDepth);
  document_.setFileName(std::move(fileName));
  view_.resetScrollPosition();
  view_.hostVisible = false;
  document_.refreshDisplay();
  menu_.saveGreyed = composed ? kMfGrayed : kMfEnabled;
  documentSaveFormat_ = saveFormat;
  // So that saving the cursor again keeps where it points.
  if (cursor) {
    // Each coordinate is capped at kMaxHotSpot, the largest the tool state takes. For a picture
    // that is not a cursor the earlier hot spot stays.
    state_.toolState.hotSpotX = std::min(picture.hotspotX, ToolState::kMaxHotSpot);
    state_.toolState.hotSpotY = std::min(picture.hotspotY, ToolState::kMaxHotSpot);
  }
  // Comes after replaceImage so that the recorded state is the new picture's; otherwise it could
  // count as modified straight after opening.
  markSaved();
  recent_.recordUse(name);
  env_.postViewRefresh();
  // Said once, whatever number of damaged parts the reader met.
  if (picture.damaged) {
    const std::string text =
        Substitute(Tr("Message",
                      "Pictorine opened %1, but the file is damaged or incomplete.\n\n"
                      "Parts of the picture may be missing."),
                   {QuotedName(name)});
    platform_.messageBox(text, kMessageCaption, MessageBoxButtons::Ok, MessageBoxIcon::Warning);
  }
}

// Gathers the settings into a copy. Work started by saveDocumentOnWorker carries that copy along
// and does not read state_ while it encodes.
SaveOptions FileCommands::saveOptions() const {
  SaveOptions options;
  options.jpeg = state_.jpeg;
  options.gif = state_.gif;
  options.background = PixelFromColorRef(state_.paletteColors[kPaletteBackground]);
  options.hotspotX = state_.toolState.hotSpotX;
  options.hotspotY = state_.toolState.hotSpotY;
  return options;
}

Result<FileCommands::WrittenFile> FileCommands::EncodeAndWrite(const Bitmap32& source,
                                                               SaveFormat format,
                                                               const SaveOptions& options,
                                                               const std::string& path) {
  auto saved = EncodeForSave(source, format, options);
  // The whole file is encoded in memory first, so a picture that cannot be encoded leaves an
  // existing file at the path untouched.
  if (!saved.ok()) return saved.error();
  // Once the file is being replaced, the save is finished and recorded whatever Cancel says.
  SealProgress();
  PICT_TRY(WriteFileAtomically(path, saved->bytes));
  return WrittenFile{saved->fileBitDepth, saved->transparencyReplaced};
}

// Follows a successful write on either path. It changes the document and may show a message box,
// so it belongs to the finishing part and not to the encoding.
void FileCommands::noteWritten(SaveFormat format, const WrittenFile& written) {
  if (format == SaveFormat::Jpeg && state_.jpeg.greyscale) RememberGreyscaleSampling(state_.jpeg);
  // A depth of 0 leaves the document's recorded depth as it is.
  if (written.fileBitDepth != 0)
    document_.setFileBitDepth(static_cast<uint16_t>(written.fileBitDepth));
  // The file is written; the user hears once that it lost what the format cannot hold.
  if (written.transparencyReplaced) {
    platform_.messageBox(
        Tr("Message", "The picture's transparency is replaced by the background colour."),
        kMessageCaption, MessageBoxButtons::Ok, MessageBoxIcon::Information);
  }
}

Status FileCommands::writeImage(const Bitmap32& source, SaveFormat format,
                                const std::string& path) {
  auto written = EncodeAndWrite(source, format, saveOptions(), path);
  if (!written.ok()) return written.error();
  noteWritten(format, written.value());
  return Status::Ok();
}

// False means that nothing was started and the caller has to save by itself. True means only that
// the work has begun: `saved` runs later, and only if the file was written.
bool FileCommands::saveDocumentOnWorker(const SaveTarget& target, std::function<void()> saved) {
  const Bitmap32& source = document_.committed();
  // The product is formed in 64 bits: 50000 x 50000 is 2,500,000,000, more than a 32-bit int can
  // hold.
  if (!longWork_.takesPixels(int64_t{source.width} * source.height)) return false;
  // The worker reads the committed pixels while the interface thread, with every command that
  // could change them greyed, only reads them too.
  longWork_.work->start(
      Substitute(Tr("Status", "Saving %1"),
                 {QuotedName(std::filesystem::path(target.path).filename().string())}),
      [this, &source, target, options = saveOptions(), saved = std::move(saved)] {
        auto written = std::make_shared<Result<WrittenFile>>(
            EncodeAndWrite(source, target.format, options, target.path));
        // On failure it returns before `saved`, so the document keeps its old name and still
        // counts as modified if it was.
        return [this, target, written, saved] {
          if (!written->ok()) {
            return ShowError(platform_, NamingTheFile(Tr("Message", "Pictorine cannot save %1."),
                                                      target.path, written->error()));
          }
          noteWritten(target.format, written->value());
          saved();
        };
      });
  return true;
}

// Settles the path, the format and the format's options before anything is written. nullopt means
// the user cancelled or the filter index gave no format, and the latter has already been reported.
std::optional<FileCommands::SaveTarget> FileCommands::chooseSaveTarget(
    const std::string& title, const std::string& fileName) {
  FileDialogRequest request;
  request.title = title;
  request.filters = SaveFilters();
  request.filterIndex = FilterIndexOf(documentSaveFormat_);
  request.defaultExtension = "bmp";
  request.fileName = fileName;
  auto chosen = platform_.chooseSaveFile(request);
  if (!chosen) return std::nullopt;
  auto format = SaveFormatFromFilterIndex(chosen->filterIndex);
  if (!format.ok()) {
    ShowError(platform_, format.error());
    return std::nullopt;
  }
  state_.fileDialog.openFilterIndex = 0;  // the next Open shows every picture, this one too
  // The file name has a say in the format beside the chosen filter. The option dialogs below go by
  // `named`, the format that will be written, and not by the filter.
  const SaveFormat named = SaveFormatForName(chosen->path, format.value());
  // Lossy WebP asks its quality through the JPEG dialog and keeps it with JPEG's.
  if (named == SaveFormat::Jpeg || named == SaveFormat::Webp)
    ShowJpegDialog(platform_, state_.jpeg);
  if (named == SaveFormat::Gif) RunGifDialog(platform_, state_.gif);
  return SaveTarget{chosen->path, named};
}

// Shows the error itself, so callers need to act only on success.
bool FileCommands::writeTo(const Bitmap32& source, const SaveTarget& target) {
  const Status written = writeImage(source, target.format, target.path);
  if (!written.ok())
    ShowError(platform_, NamingTheFile(Tr("Message", "Pictorine cannot save %1."), target.path,
                                       written.error()));
  return written.ok();
}

void FileCommands::saveAs() {
  saveAs(true);
}

void FileCommands::saveDocument() {
  saveDocument(true);
}

void FileCommands::saveAs(bool mayUseWorker) {
  const auto target = chooseSaveTarget(Tr("Dialog", "Save As"), ProposedName(document_.fileName()));
  if (!target) return;
  // Holds what has to change once the file exists, for both ways of saving. The target is captured
  // by value because the worker's finishing part can run after this method has returned.
  const auto saved = [this, target = *target] {
    document_.setFileName(target.path);
    documentSaveFormat_ = target.format;
    menu_.saveGreyed = kMfEnabled;  // the picture now has a file name to save to
    markSaved();
    recent_.recordUse(target.path);
    env_.postViewRefresh();
  };
  // When the worker declines or may not be used, the picture is written before this method
  // returns, which confirmDiscard depends on.
  if (mayUseWorker && saveDocumentOnWorker(*target, saved)) return;
  if (writeTo(document_.committed(), *target)) saved();
}

void FileCommands::saveSelectionAs(const Bitmap32& selection) {
  // The document keeps its own name, format and saved state. Its name is not proposed: one Yes
  // at the replace question would write the selection over the picture's own file.
  const auto target = chooseSaveTarget(Tr("Dialog", "Copy To"), Tr("Dialog", "untitled"));
  // Written directly, without the worker, because saveDocumentOnWorker takes its pixels from the
  // document and not from a selection.
  if (target && writeTo(selection, *target)) recent_.recordUse(target->path);
}

void FileCommands::saveDocument(bool mayUseWorker) {
  // Writes again under the name and format recorded by the last open or Save As, without a chooser
  // or option dialog. The name must not be empty, which is why confirmDiscard sends an unnamed
  // picture to saveAs.
  const SaveTarget target{document_.fileName(), documentSaveFormat_};
  const auto saved = [this] {
    markSaved();
    recent_.recordUse(document_.fileName());
    env_.postViewRefresh();
  };
  if (mayUseWorker && saveDocumentOnWorker(target, saved)) return;
  if (writeTo(document_.committed(), target)) saved();
}

void FileCommands::openRecent(const std::string& path) {
  std::error_code error;
  // Only a file known to be missing leaves the list. Any other trouble, such as a folder without
  // access, goes on to the normal opening, which reports it. Checking first also spares the user
  // the question about unsaved changes.
  if (std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found) {
    recent_.forget(path);
    const Error gone{ErrorCode::Io,
                     Tr("Message", "The file is no longer there, and leaves the recent pictures")};
    return ShowError(platform_,
                     NamingTheFile(Tr("Message", "Pictorine cannot open %1."), path, gone));
  }
  if (!confirmDiscard()) return;
  state_.dialogFileName = path;
  openImageByName(path);
}

// Asks for the step, then for a name, and writes nothing if either is cancelled. The frames are
// made from the committed pixels, and the document itself is not replaced.
void FileCommands::multipleRotation() {
  int32_t step = 0;
  MultipleRotationDialog dialog(step);
  if (platform_.runDialog(MultipleRotationDialogTemplate(), dialog) != kIdOk) return;
  FileDialogRequest request;
  request.filters = {{Tr("Filter", "Bitmap"), "*.bmp"}};
  request.defaultExtension = "bmp";
  auto chosen = platform_.chooseSaveFile(request);
  if (!chosen) return;
  auto series = WriteRotationSeries(document_.committed(), step, chosen->path);
  // An error here means the series as a whole failed. A series that ran but could not write some
  // of its files succeeds and lists them in failedFiles, which are shown together below.
  if (!series.ok()) return ShowError(platform_, series.error());
  // The series is a set of other files: the document's own depth stays what it was.
  if (!series->failedFiles.empty()) ShowError(platform_, SeriesFailure(series->failedFiles));
}

}  // namespace pict
