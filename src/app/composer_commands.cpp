/*
 * Runs the commands that build one file from several, in a fixed order: the count, the options
 * where there are any, the input files, the name to save under, then the write. The steps share
 * AppState: the count stored there drives the choosers and later appears in the note. Leaving the
 * count, an input chooser or the save dialog without a choice ends the command with nothing
 * written. The dialogs and the reading of the inputs run in the calling code; with a worker, only
 * the assembly and the write move to it.
 */
#include "app/composer_commands.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/composition.h"
#include "app/dialogs/animated_cursor_dialog.h"
#include "app/dialogs/animated_gif_dialog.h"
#include "app/dialogs/file_count_dialog.h"
#include "app/file_commands.h"
#include "core/file_io.h"
#include "core/grouped_number.h"
#include "core/message_text.h"
#include "core/progress.h"
#include "core/translation.h"

namespace pict {
namespace {

// What a composer's file dialogs offer, and how its messages name what it makes and its parts,
// in the interface's language.
struct ComposerFiles {
  // The texts are borrowed pointers, and the report takes a copy of this struct along, so the
  // strings behind them must stay alive until the work has been reported.
  const char* useFailure;  // "Pictorine cannot use %1 in the animated GIF."
  std::vector<FileFilter> openFilters;
  const char* openExtension;
  std::vector<FileFilter> saveFilters;
  const char* saveExtension;
  const char* chooserTitle;  // each chooser's title: "Frame %1 of %2"
  const char* written;       // the note after the save: "Wrote %1: %2 frames, %3 bytes"
};

// Frames are pictures of any format Open reads.
ComposerFiles GifFiles() {
  return {Tr("Message", "Pictorine cannot use %1 in the animated GIF."),
          OpenFilters(),
          "bmp",
          {{Tr("Filter", "GIF"), "*.gif"}},
          "gif",
          Tr("Dialog", "Frame %1 of %2"),
          Tr("StatusBar", "Wrote %1: %2 frames, %3 bytes")};
}
ComposerFiles IconFiles() {
  return {Tr("Message", "Pictorine cannot use %1 in the icon."),
          {{Tr("Filter", "Icon"), "*.ico"}},
          "ico",
          {{Tr("Filter", "Icon"), "*.ico"}},
          "ico",
          Tr("Dialog", "Icon %1 of %2"),
          Tr("StatusBar", "Wrote %1: %2 icons, %3 bytes")};
}
ComposerFiles LibraryFiles() {
  return {Tr("Message", "Pictorine cannot use %1 in the icon library."),
          {{Tr("Filter", "Icon"), "*.ico"}},
          "ico",
          {{Tr("Filter", "Icon Library"), "*.icl"}},
          "icl",
          Tr("Dialog", "Icon %1 of %2"),
          Tr("StatusBar", "Wrote %1: %2 icons, %3 bytes")};
}
ComposerFiles CursorFiles() {
  return {Tr("Message", "Pictorine cannot use %1 in the animated cursor."),
          {{Tr("Filter", "Cursor"), "*.cur"}},
          "cur",
          {{Tr("Filter", "Animated Cursor"), "*.ani"}},
          "ani",
          Tr("Dialog", "Cursor %1 of %2"),
          Tr("StatusBar", "Wrote %1: %2 cursors, %3 bytes")};
}

// "Wrote anim.gif: 3 frames, 12,345 bytes".
std::string WrittenText(const std::string& path, const ComposerFiles& files, uint32_t count,
                        size_t bytes) {
  // The note shows the bare file name without its folder: /tmp/anim.gif appears as anim.gif.
  return Substitute(files.written,
                    {std::filesystem::path(path).filename().string(), GroupedNumber(count),
                     GroupedNumber(static_cast<int64_t>(bytes))});
}

// The result only tells whether OK ended the dialog; the count itself is read afterwards from
// state.composers.fileCount.
bool AskFileCount(Platform& platform, AppState& state) {
  FileCountDialog dialog(state.composers.fileCount, platform);
  return platform.runDialog(FileCountDialogTemplate(), dialog) == kIdOk;
}

// The open dialog once per file, each file added as soon as it is chosen; false when the user
// cancels or a file is refused.
bool GatherFiles(Platform& platform, AppState& state, const ComposerFiles& files,
                 Composition& composition) {
  // One request serves all the rounds: the filters and the extension stay, while the title and the
  // starting name change.
  FileDialogRequest request;
  request.filters = files.openFilters;
  request.defaultExtension = files.openExtension;
  for (uint32_t i = 0; i < state.composers.fileCount; ++i) {
    // The index starts at 0 but the title counts from 1: with fileCount 3, i = 1 gives "Frame 2 of
    // 3".
    request.title = Substitute(files.chooserTitle,
                               {std::to_string(i + 1), std::to_string(state.composers.fileCount)});
    const auto chosen = platform.chooseOpenFile(request);
    if (!chosen) return false;
    // Stored before the file is tried, so the path is remembered even when the file is then
    // refused.
    state.dialogFileName = chosen->path;
    const Status added = composition.addFile(chosen->path);
    if (!added.ok()) {
      // The reason in added.error() does not name the file, so the name is put in here.
      ShowError(platform, NamingTheFile(files.useFailure, chosen->path, added.error()));
      return false;
    }
    request.fileName = chosen->path;  // the next dialog starts at the file just chosen
  }
  return true;
}

// The composition's file is put together and written last; on the worker when there is one,
// where the write seals the work, since the chosen file is then being replaced.
void SaveComposition(Platform& platform, AppState& state, const ComposerFiles& files,
                     std::unique_ptr<Composition> composition, const ComposerNote& note,
                     BackgroundWork* work) {
  // The save name is asked for only once all inputs are accepted. An early return destroys the
  // composition with the frames it has gathered.
  if (!GatherFiles(platform, state, files, *composition)) return;
  FileDialogRequest request;
  request.filters = files.saveFilters;
  request.defaultExtension = files.saveExtension;
  const auto chosen = platform.chooseSaveFile(request);
  if (!chosen) return;
  const std::string path = chosen->path;
  // The composition moves into a shared_ptr because the job below copies this lambda, and a
  // captured unique_ptr would make it impossible to copy.
  auto write = [composition = std::shared_ptr<Composition>(std::move(composition)),
                path]() -> Result<size_t> {
    // The whole output is built in memory first, so a failure here returns before the seal and
    // before the target file is touched.
    Result<std::vector<uint8_t>> bytes = composition->finish();
    if (!bytes.ok()) return bytes.error();
    SealProgress();
    PICT_TRY(WriteFileAtomically(path, bytes.value()));
    // The byte count goes back to the report, which shows it in the note.
    return bytes->size();
  };
  // The report may run after this call has returned: it keeps its own copy of what it names.
  auto report = [&platform, files, count = state.composers.fileCount, note,
                 path](const Result<size_t>& written) {
    // Only `platform` is held by reference here, so it must outlive the work. The count is a copy:
    // a later command that changes fileCount does not alter this note.
    if (!written.ok())
      return ShowError(platform, NamingTheFile(Tr("Message", "Pictorine cannot save %1."), path,
                                               written.error()));
    note(WrittenText(path, files, count, written.value()));
  };
  // Without a worker, the write and its report both finish before the command returns.
  if (work == nullptr) return report(write());
  work->start(Substitute(Tr("Status", "Writing %1"),
                         {QuotedName(std::filesystem::path(path).filename().string())}),
              [write, report] {
                // The job does the write itself but hands the report back as a callable instead of
                // calling it. The result sits in a shared_ptr, so it lives on after the job's own
                // frame has gone.
                auto written = std::make_shared<Result<size_t>>(write());
                return [report, written] { report(*written); };
              });
}

// The dialog's result is not tested because it offers no Cancel. It writes the delay straight into
// `options`, which must therefore be declared before it.
void AnimatedGif(Platform& platform, AppState& state, const ComposerNote& note,
                 BackgroundWork* work) {
  if (!AskFileCount(platform, state)) return;
  AnimatedGifOptions options;
  AnimatedGifDialog dialog(state.composers.animatedGifTransparent, options.delay);
  platform.runDialog(AnimatedGifDialogTemplate(), dialog);
  // The check box changes the value in `state`, so it can be copied into the options only after
  // the dialog has run.
  options.transparent = state.composers.animatedGifTransparent;
  options.interlace = state.gif.interlace;
  auto composition =
      ComposeAnimatedGif(options, PixelFromColorRef(state.paletteColors[kPaletteBackground]));
  SaveComposition(platform, state, GifFiles(), std::move(composition), note, work);
}

void AnimatedCursor(Platform& platform, AppState& state, const ComposerNote& note,
                    BackgroundWork* work) {
  if (!AskFileCount(platform, state)) return;
  AnimatedCursorDialog dialog(state.animatedCursorSequence, state.composers.animatedCursorRate);
  if (platform.runDialog(AnimatedCursorDialogTemplate(), dialog) != kIdOk) return;
  AnimatedCursorOptions options;
  // The state holds the id of a radio button, not a CursorSequence. Any value other than the
  // Oscillate id counts as Loop, which matches the button the dialog shows as checked.
  options.sequence = state.animatedCursorSequence == kAnimatedCursorOscillate
                         ? CursorSequence::Oscillate
                         : CursorSequence::Loop;
  options.rate = state.composers.animatedCursorRate;
  auto composition = ComposeAnimatedCursor(options);
  SaveComposition(platform, state, CursorFiles(), std::move(composition), note, work);
}

}  // namespace

// Keep this list in step with the switch in RunComposer: a command named only here would reach its
// default case and do nothing.
bool IsComposerCommand(CommandId id) {
  return id == CommandId::AnimatedGif || id == CommandId::MultipleImageIcon ||
         id == CommandId::IconLibrary || id == CommandId::AnimatedCursor;
}

void RunComposer(Platform& platform, AppState& state, CommandId id, const ComposerNote& note,
                 BackgroundWork* work) {
  switch (id) {
    case CommandId::AnimatedGif:
      AnimatedGif(platform, state, note, work);
      break;
    case CommandId::MultipleImageIcon:
      // Icons have no options to ask for, so the composition is made as soon as the count is
      // accepted.
      if (AskFileCount(platform, state))
        SaveComposition(platform, state, IconFiles(), ComposeMultiIcon(), note, work);
      break;
    case CommandId::IconLibrary:
      if (AskFileCount(platform, state))
        SaveComposition(platform, state, LibraryFiles(), ComposeIconLibrary(), note, work);
      break;
    case CommandId::AnimatedCursor:
      AnimatedCursor(platform, state, note, work);
      break;
    default:
      break;
  }
}

}  // namespace pict
