#pragma once
// Opening and saving: the open and save dialogs, the readers chosen by the file's content, the
// writers of the save formats, the rotation series, and the question whether to save a
// changed image before it is closed or replaced. Every failure ends in a message box and
// leaves the document and the files on disk as they were.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/app_state.h"
#include "app/background_work.h"
#include "app/recent_files.h"
#include "app/save_encoder.h"
#include "core/result.h"
#include "document/image_document.h"
#include "document/scroll_view.h"
#include "formats/load_picture.h"
#include "formats/recovery/recovery_copy.h"
#include "formats/save_format.h"
#include "platform/platform.h"

namespace pict {

struct MenuState;

class FileCommands {
 public:
  FileCommands(Platform& platform, AppState& state, ImageDocument& document, ScrollView& view,
               MenuState& menu, WindowEnvironment& env);

  // "&Open…": asks about unsaved changes, then the open dialog.
  void openImageDialog();
  // A file dropped on the window: the same question, then the file, as if the dialog chose it.
  void openDroppedFile(const std::string& path);
  // Opens `name` as the new image; a file that cannot be read or decoded is reported and the
  // document stays as it was. A file large enough for the long work (see runLongWorkOn) is
  // read and decoded on the worker, and becomes the image once it is complete.
  void openImageByName(const std::string& name);
  // Where long work runs: the opening of a file of `place.fromBytes` or more, and Save and
  // Save As of a picture of `place.fromPixels` or more.
  void runLongWorkOn(const LongWorkPlace& place) { longWork_ = place; }
  // "Save &As…" and "&Save"; a large picture is written on the worker, and the document
  // counts as saved once the file has been written.
  void saveAs();
  void saveDocument();
  // "Cop&y To": the selection's pixels under a chosen name and format.
  void saveSelectionAs(const Bitmap32& selection);
  // An item of File > Open Recent: opened as Open opens it, or, when the file is gone, taken
  // off the list with a message that says so.
  void openRecent(const std::string& path);
  // Where opened and saved pictures are recorded (the desktop's list); none at start.
  void useRecentList(std::string listPath) { recent_ = RecentFiles(std::move(listPath)); }
  const RecentFiles& recent() const { return recent_; }
  // "Multiple &Rotation".
  void multipleRotation();
  // Asks whether to save a changed image (Yes, No, Cancel); true when it may be discarded.
  bool confirmDiscard();
  // A picture recovered after a crash becomes the image, changed and unsaved, with the name,
  // save format, depth and hot spot it had (file_commands_recovery.cpp).
  void restoreRecovered(RecoveryCopy&& copy);

  bool modified() const;
  SaveFormat documentSaveFormat() const { return documentSaveFormat_; }
  // Encodes and writes `source` atomically; on success the document's file bit depth follows
  // a BMP, icon or cursor save.
  Status writeImage(const Bitmap32& source, SaveFormat format, const std::string& path);

 private:
  struct SaveTarget {
    std::string path;
    SaveFormat format;
  };
  // The save dialog, titled `title` and proposing `fileName`, and the chosen format's own
  // dialog; nullopt when cancelled or refused.
  std::optional<SaveTarget> chooseSaveTarget(const std::string& title, const std::string& fileName);
  bool writeTo(const Bitmap32& source, const SaveTarget& target);
  void saveAs(bool mayUseWorker);
  void saveDocument(bool mayUseWorker);
  // What a written file leaves for the document and the user.
  struct WrittenFile {
    int fileBitDepth = 0;
    bool transparencyReplaced = false;
  };
  SaveOptions saveOptions() const;
  // Encodes and writes atomically, on any thread, the document untouched.
  static Result<WrittenFile> EncodeAndWrite(const Bitmap32& source, SaveFormat format,
                                            const SaveOptions& options, const std::string& path);
  void noteWritten(SaveFormat format, const WrittenFile& written);
  // Save and Save As of a large picture on the worker, `saved` run once the file is written;
  // false when the picture is small enough to be written at once.
  bool saveDocumentOnWorker(const SaveTarget& target, std::function<void()> saved);
  // A file read, decoded and made ready to become the image; `loaded` has given its pixels to
  // `image`.
  struct OpenedPicture {
    LoadedPicture loaded;
    ImageDocument::PreparedImage image;
  };
  // Reads, decodes and prepares a picture without touching the document, on any thread;
  // running out of memory or threads is one more reason the file cannot be opened.
  static Result<OpenedPicture> ReadPicture(const std::string& name, PixelWord background);
  // Makes an opened picture the image, or reports why it could not be read.
  void installPicture(const std::string& name, Result<OpenedPicture>& opened);
  void install(const std::string& name, OpenedPicture& opened);
  void markSaved();

  Platform& platform_;
  AppState& state_;
  ImageDocument& document_;
  ScrollView& view_;
  MenuState& menu_;
  WindowEnvironment& env_;
  RecentFiles recent_;
  LongWorkPlace longWork_;
  // What Save writes and where the save dialog starts: the format the picture was opened or
  // last saved in, the first format for a new picture.
  SaveFormat documentSaveFormat_ = kSaveFormats[0].format;
  uint64_t savedStateId_;
};

// `sentence` with the quoted file name for its %1 ("Pictorine cannot use "x.cur" in the icon."), a
// blank line and the reason as a sentence: the file is named once, and the reason never names it
// again.
Error NamingTheFile(std::string_view sentence, const std::string& path, const Error& e);

// "Pictorine cannot open "NAME".", a blank line and the reason, in a message box.
void ShowOpenFailure(Platform& platform, const std::string& name, std::string_view reason);

// The open dialog's filters and the save dialog's, in their order.
std::vector<FileFilter> OpenFilters();
std::vector<FileFilter> SaveFilters();

}  // namespace pict
