#pragma once
// The picture on the clipboard, both ways. Copy puts one copy of the selection there and
// encodes PNG or BMP only when a program asks for that form; Paste reads another program's
// picture with the size cap of a file, so that an owner that never stops sending cannot
// exhaust memory, and takes this program's own copy back without decoding anything.

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/bitmap32.h"
#include "core/result.h"
#include "platform/platform.h"

namespace pict {

// The MIME types of the clipboard forms.
inline constexpr std::string_view kPngMimeType = "image/png";
inline constexpr std::string_view kBmpMimeType = "image/bmp";
// A packed DIB, as Qt names the desktop's device-independent bitmap form.
inline constexpr std::string_view kDibMimeType =
    "application/x-qt-windows-mime;value=\"DeviceIndependentBitmap\"";

// The clipboard's picture of `pixels`, offered as PNG, which keeps its alpha, and as BMP (our
// DIB block behind a file header). The BMP form of a picture with transparency is composed
// over `background`: a 32-bit block with alpha in its top bytes is the form other programs
// read least alike, and an opaque picture's block stays as it always was.
std::shared_ptr<const ClipboardPicture> MakeClipboardPicture(Bitmap32 pixels, PixelWord background);

// The clipboard's picture: our own copy while we hold the clipboard, else the first form that
// is there of BMP, DIB, PNG, then the picture of a file copied in a file manager (the first
// local file of text/uri-list or x-special/gnome-copied-files, read as Open reads it, a GIF
// composed over `background`), then any picture the desktop decodes; a PNG keeps its alpha. A
// form that is there but cannot be read, or is larger than a file may be, is refused with its
// reason, and a copied file that cannot be opened with a message that names it.
Result<Bitmap32> ReadClipboardPicture(Platform& platform, PixelWord background,
                                      const ClipboardProgress& progress);

}  // namespace pict
