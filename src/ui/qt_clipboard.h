#pragma once
// The system clipboard for the platform layer. Under X11 another program's clipboard is read
// through our own bounded reader (x11_clipboard_reader.h) on a worker thread, and whether it
// holds a picture is asked once per change of owner, off the interface thread, so that a menu
// never waits for an owner. Elsewhere (offscreen, Wayland) Qt's clipboard is read, which there
// is in-process or already bounded by the compositor's pipe.

#include <QObject>
#include <memory>
#include <mutex>

#include "platform/platform.h"

namespace pict::ui {

class QtClipboard : public QObject {
 public:
  QtClipboard();

  void set(std::shared_ptr<const ClipboardPicture> picture);
  std::shared_ptr<const ClipboardPicture> own() const;
  Result<std::optional<std::vector<uint8_t>>> data(std::string_view mimeType, uint64_t limit,
                                                   const ClipboardProgress& progress);
  bool hasPicture() const;
  Result<std::optional<Bitmap32>> picture(uint64_t limit, const ClipboardProgress& progress);

 private:
  // What the owner last said it offers; filled by a worker, read by the menu.
  struct OwnerAnswer {
    std::mutex mutex;
    uint64_t change = 0;  // counts the changes of owner; an answer to an older one is dropped
    bool known = false;
    bool hasPicture = false;
  };

  void onChanged();

  bool x11_;
  std::shared_ptr<OwnerAnswer> answer_ = std::make_shared<OwnerAnswer>();
};

// Whether a clipboard that offers `mimeType` offers a picture.
bool IsPictureType(std::string_view mimeType);

}  // namespace pict::ui
