#pragma once
// The picture on the clipboard, both ways. Copy puts one copy of the selection there and
// encodes PNG or BMP only when a program asks for that form; Paste reads another program's
// picture with the size cap of a file, so that an owner that never stops sending cannot
// exhaust memory, and takes this program's own copy back without decoding anything.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// What a read of the clipboard found, before anything is decoded, so that a large picture can
// be decoded on a worker while the clipboard's traffic stays on the interface thread: the
// bytes of a form with the decoder of that form, the path of a file copied in a file manager,
// or a picture that needs no decoding (our own copy, or one the desktop decoded).
struct ClipboardContent {
  using Decoder = Result<Bitmap32> (*)(std::span<const uint8_t>);
  std::vector<uint8_t> bytes;
  Decoder decode = nullptr;
  std::string copiedFile;
  std::shared_ptr<const ClipboardPicture> own;
  std::optional<Bitmap32> decoded;

  // What decoding it costs: the bytes to decode (a copied file's size), and the pixels of a
  // picture that is only copied.
  uint64_t encodedBytes() const;
  int64_t pixelCount() const;
};

// The clipboard's content: our own copy while we hold the clipboard, else the first form that
// is there of BMP, DIB, PNG, then a file copied in a file manager (the first local file of
// text/uri-list or x-special/gnome-copied-files), then any picture the desktop decodes. A form
// that is larger than a file may be is refused with its reason.
Result<ClipboardContent> ReadClipboardContent(Platform& platform,
                                              const ClipboardProgress& progress);

// The picture of what ReadClipboardContent found, on any thread: a PNG keeps its alpha, the
// BMP forms paste opaque, and a copied file is read as Open reads it (a GIF composed over
// `background`). A form that cannot be read is refused with its reason, and a copied file that
// cannot be opened with a message that names it.
Result<Bitmap32> DecodeClipboardContent(ClipboardContent&& content, PixelWord background);

}  // namespace pict
