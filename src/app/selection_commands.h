#pragma once
// The Edit menu's selection commands, Attributes, Clear Image and Crop, and the finishing of the
// floating selection that many other commands and the canvas start with. The clipboard holds
// the selection as PNG and as a BMP file (the DIB block behind a file header); a paste reads
// our BMP or DIB forms first, then PNG, then whatever picture the desktop can decode.

#include <cstdint>
#include <vector>

#include "app/app_state.h"
#include "app/file_commands.h"
#include "core/bitmap32.h"
#include "core/result.h"
#include "document/image_document.h"
#include "document/scroll_view.h"
#include "platform/platform.h"

namespace pict {

// The MIME types of the clipboard forms.
inline constexpr std::string_view kPngMimeType = "image/png";
inline constexpr std::string_view kBmpMimeType = "image/bmp";
// A packed DIB, as Qt names the desktop's device-independent bitmap form.
inline constexpr std::string_view kDibMimeType =
    "application/x-qt-windows-mime;value=\"DeviceIndependentBitmap\"";

// The forms Copy puts on the clipboard for one picture.
Result<std::vector<ClipboardFormat>> ClipboardFormatsOf(const Bitmap32& picture);

// The clipboard's picture in the first form that is there: BMP, DIB, PNG, then any picture the
// desktop decodes. A form that is there but cannot be read is refused with its reason.
Result<Bitmap32> ReadClipboardPicture(Platform& platform, PixelWord background);

class SelectionCommands {
 public:
  SelectionCommands(Platform& platform, AppState& state, ImageDocument& document, ScrollView& view,
                    FileCommands& files)
      : platform_(platform), state_(state), document_(document), view_(view), files_(files) {}

  // Ends the floating selection (if any), pasting it back when it moved or changed and
  // `pasteBack` holds; a text box's text is drawn into the image.
  void finish(bool pasteBack);

  // With the text tool current the whole image becomes a text box.
  void selectAll(bool textBox);
  void copy();
  void cut();
  void clear();
  void paste();
  void pasteFrom();
  void copyTo();
  void crop();
  void attributes();
  void clearImage();

 private:
  void drawText(const FinishedSelection& done);
  // Where a pasted picture arrives: the image pixel at the top-left of the visible area.
  PixelPoint visibleCorner() const;

  Platform& platform_;
  AppState& state_;
  ImageDocument& document_;
  ScrollView& view_;
  FileCommands& files_;
};

}  // namespace pict
