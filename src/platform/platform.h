#pragma once
// What the program needs from the window system, beyond its own windows: choosers, message
// boxes, the beep and modal dialogs. The Qt front end implements it; tests use a scripted fake.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bitmap32.h"
#include "core/color.h"
#include "core/pixel_rect.h"
#include "core/result.h"
#include "core/translation.h"
#include "platform/dialog.h"

namespace pict {

struct FileFilter {
  std::string description;  // "24-bit Bitmap"
  std::string patterns;     // "*.bmp", or several separated by ';'
};

struct FileDialogRequest {
  std::string title;
  std::vector<FileFilter> filters;
  int filterIndex = 1;           // 1-based, as the shared file-dialog record keeps it
  std::string fileName;          // proposed; a path with a folder also starts the chooser there
  std::string defaultExtension;  // without the dot; appended when the name has none
};

// A 1-based filter index that names one of `count` filters, or else 1, the first.
inline int FilterIndexOrFirst(int index, size_t count) {
  return index >= 1 && static_cast<size_t>(index) <= count ? index : 1;
}

struct FileDialogResult {
  std::string path;
  int filterIndex = 1;
};

// Parts of the main window the front end paints from the program's state.
enum class WindowPart { Frame, View, StatusBar, Menu, ToolPanel, PaletteBar };

// The desktop's colours that the tool panel and the palette bar are painted in.
enum class SystemColor {
  ButtonFace,
  ButtonText,
  ButtonShadow,
  ButtonHighlight,
  Light3D,       // between the face and the highlight: the outer top-left of a raised edge
  DarkShadow3D,  // darker than the shadow: the outer bottom-right of a raised edge
  Highlight,     // the background of a chosen item
  HighlightText,
};

// The canvas cursors: the tools' own, then those shown over a floating selection (moving it,
// and resizing it across, up and down, and along either diagonal).
enum class CanvasCursor {
  Crosshair,
  Dropper,
  Bucket,
  SprayCan,
  Eraser,
  Move,
  SizeHorizontal,
  SizeVertical,
  SizeFallingDiagonal,  // top-left to bottom-right
  SizeRisingDiagonal,   // bottom-left to top-right
};

// A picture that Copy put on the clipboard. It holds the one copy of the pixels and encodes a
// form only when a program asks for that form, so that a copy nobody pastes costs no encoding.
class ClipboardPicture {
 public:
  virtual ~ClipboardPicture() = default;
  virtual const Bitmap32& pixels() const = 0;
  // The MIME types it can be encoded in, most faithful first.
  virtual const std::vector<std::string>& mimeTypes() const = 0;
  virtual Result<std::vector<uint8_t>> encode(std::string_view mimeType) const = 0;
};

// How a clipboard read that takes a while tells the user how far it got: called on the
// interface thread with the bytes received so far.
using ClipboardProgress = std::function<void(uint64_t bytesRead)>;

// How a read of another program's clipboard ends when it brings no picture, worded the same by
// every platform.
inline Error ClipboardTooLargeError(uint64_t limit) {
  return MakeError(ErrorCode::TooLarge,
                   Substitute(Tr("Message",
                                 "The picture on the clipboard is larger than %1 MB, the most "
                                 "Pictorine pastes."),
                              {std::to_string(limit >> 20)}));
}
inline Error ClipboardSilentError() {
  return MakeError(ErrorCode::Io,
                   Tr("Message", "The program that holds the clipboard did not answer."));
}
inline Error ClipboardStalledError() {
  return MakeError(
      ErrorCode::Io,
      Tr("Message", "The program that holds the clipboard stopped sending its picture."));
}
inline Error ClipboardCancelledError() {
  return MakeError(ErrorCode::Cancelled, Tr("Message", "The paste was cancelled."));
}

// The text box's font.
struct TextFont {
  std::string family = "Sans Serif";
  int pointSize = 10;
  bool bold = false;
  bool italic = false;
  bool operator==(const TextFont&) const = default;
};

enum class MessageBoxButtons { Ok, YesNo, YesNoCancel };
enum class MessageBoxIcon { Information, Warning, Error, Question };
enum class MessageBoxAnswer { Ok, Yes, No, Cancel };

class Platform {
 public:
  virtual ~Platform() = default;

  virtual void beep() = 0;
  // A passing note in the status bar, over its parts for a few seconds: why a key or a click
  // did nothing, since a desktop is usually silent where the beep sounds.
  virtual void showStatusNote(std::string_view text) = 0;
  // The main window's title.
  virtual void setWindowTitle(std::string_view title) = 0;
  // The desktop's colour for `color`, as a pixel word 0x00RRGGBB.
  virtual PixelWord systemColor(SystemColor color) const = 0;
  // The cursor shown while the pointer is over the canvas.
  virtual void setCanvasCursor(CanvasCursor cursor) = 0;
  virtual MessageBoxAnswer messageBox(std::string_view text, std::string_view caption,
                                      MessageBoxButtons buttons, MessageBoxIcon icon) = 0;
  virtual std::optional<FileDialogResult> chooseOpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<FileDialogResult> chooseSaveFile(const FileDialogRequest& request) = 0;
  // The colour chooser, opened with `initial` and the sixteen custom colours, which it may
  // change; nullopt when cancelled. It offers an alpha channel: colours go both ways with 255
  // minus their alpha in the top byte (0 for an opaque colour, as always).
  virtual std::optional<ColorRef> chooseColor(ColorRef initial,
                                              std::array<ColorRef, 16>& customColors) = 0;
  // Shows a modal dialog and returns the value its procedure passed to endDialog.
  virtual int runDialog(const DialogTemplate& dialog, DialogProcedure& procedure) = 0;

  // The system clipboard. Setting it replaces what it held with `picture`.
  virtual void setClipboard(std::shared_ptr<const ClipboardPicture> picture) = 0;
  // The picture this program put on the clipboard, while the clipboard still holds it.
  virtual std::shared_ptr<const ClipboardPicture> ownClipboardPicture() = 0;
  // The clipboard's bytes in `mimeType`, nullopt when it offers no such form. The clipboard may
  // belong to any program: a form larger than `limit` bytes, an owner that stops answering and
  // a read the user cancels end with an error instead of the bytes.
  virtual Result<std::optional<std::vector<uint8_t>>> clipboardData(
      std::string_view mimeType, uint64_t limit, const ClipboardProgress& progress) = 0;
  // Whether the clipboard holds a picture in any form the desktop can decode, from what its
  // owner last said: it never waits for the owner, since the Edit menu asks as it opens.
  virtual bool clipboardHasPicture() = 0;
  // The clipboard's picture in a form the program does not read itself, decoded by the
  // desktop into 32-bit pixels; read with the same limit and errors as clipboardData.
  virtual Result<std::optional<Bitmap32>> clipboardPicture(uint64_t limit,
                                                           const ClipboardProgress& progress) = 0;
  // Draws `text` with `font` in `colour` into `box` of `surface`, wrapped at word breaks; the
  // glyphs replace the pixels they cover, alpha included, and the pixels between the glyphs keep
  // what they hold.
  virtual void drawText(Bitmap32& surface, const PixelRect& box, std::string_view text,
                        const TextFont& font, PixelWord colour) = 0;
  // The font chooser, opened on `font`; true when the user chose one (then in `font`).
  virtual bool chooseFont(TextFont& font) = 0;

  // Tells the event loop that a message was posted, so that it calls the program's pump soon.
  virtual void wakeEventLoop() = 0;
  // The state behind a part of the main window changed: paint it again (the frame: lay the
  // children out again).
  virtual void invalidate(WindowPart part) = 0;
  // Ends the event loop with this exit code.
  virtual void quit(int exitCode) = 0;
};

// The caption of the program's message boxes.
inline constexpr std::string_view kMessageCaption = "Pictorine";

// Tells the user about an error that ends a command.
inline void ShowError(Platform& platform, const Error& error) {
  platform.messageBox(error.message, kMessageCaption, MessageBoxButtons::Ok, MessageBoxIcon::Error);
}

inline void ShowOutOfMemory(Platform& platform) {
  ShowError(platform, {ErrorCode::TooLarge, Tr("Message", kOutOfMemoryText.data())});
}

}  // namespace pict
