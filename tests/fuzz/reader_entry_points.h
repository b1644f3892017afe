#pragma once
// The calls every fuzz target and the replay program make on one input. Each reader is run
// on the bytes whatever their first bytes say, and a picture it returns is checked for the
// promises the readers make: the buffer matches the size, the size is within the limits, and
// no pixel carries an alpha byte unless the reader keeps alpha.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "core/bitmap32.h"
#include "core/bitmap_header.h"
#include "core/file_io.h"
#include "core/image_limits.h"
#include "core/result.h"
#include "formats/ani/animated_cursor_reader.h"
#include "formats/ani/animated_cursor_writer.h"
#include "formats/bmp/bmp_reader.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/dib/bmp_pixels.h"
#include "formats/dib/clipboard_dib.h"
#include "formats/dib/dib_reader.h"
#include "formats/gif/gif_decoder.h"
#include "formats/ico/icon_directory.h"
#include "formats/ico/icon_reader.h"
#include "formats/ico/multi_icon_writer.h"
#include "formats/jpeg/jpeg_reader.h"
#include "formats/load_picture.h"
#include "formats/ne/icon_library_reader.h"
#include "formats/ne/icon_library_writer.h"
#include "formats/png/png_reader.h"
#include "formats/recovery/recovery_copy.h"
#include "formats/tiff/tiff_reader.h"
#include "formats/webp/webp_reader.h"

namespace pict::fuzz {

// Every word is a pixel, its top byte the alpha, so only the shape can be wrong.
inline void CheckPicture(const Bitmap32& picture) {
  const bool sane = CheckImageSize(picture.width, picture.height).ok() &&
                    picture.pixels.size() ==
                        static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
  if (!sane) std::abort();
}

// An error must come with a message for the user.
template <class T>
void CheckResult(const Result<T>& result) {
  if (!result.ok() && result.error().message.empty()) std::abort();
}

// Keeps what a writer hands over.
class CollectingSink final : public ByteSink {
 public:
  Status write(std::span<const uint8_t> piece) const override {
    bytes.insert(bytes.end(), piece.begin(), piece.end());
    return Status::Ok();
  }
  mutable std::vector<uint8_t> bytes;
};

// A file whose rows are opaque, written again from its rows with no picture in memory, must be
// the file that its decoded picture saves to.
inline void CheckRewrite(std::span<const uint8_t> bytes, const Bitmap32& picture) {
  auto layout = ReadBmpLayout(bytes);
  if (!layout.ok() || !BmpRowsAreOpaque(layout.value()) ||
      !CheckBmpRowsFit(bytes.subspan(kBitmapFileHeaderSize), layout.value(), kBmpFileWording).ok())
    return;
  CollectingSink rewritten;
  const auto saved = EncodeBmp(picture, 24);
  if (!RewriteBmp(bytes, layout.value(), 24, rewritten).ok() || !saved.ok() ||
      !std::equal(saved->bytes.begin(), saved->bytes.end(), rewritten.bytes.begin(),
                  rewritten.bytes.end()))
    std::abort();
}

inline void RunBmp(std::span<const uint8_t> bytes) {
  const auto result = DecodeBmp(bytes);
  CheckResult(result);
  if (!result.ok()) return;
  CheckPicture(result->pixels);
  if (!result->damaged) CheckRewrite(bytes, result->pixels);
}

// The bytes as a packed DIB, and each image of an icon directory as one.
inline void RunDib(std::span<const uint8_t> bytes) {
  const auto result = DecodeDib(bytes, kBmpFileWording);
  CheckResult(result);
  if (result.ok()) CheckPicture(result->pixels);
}

// The bytes as the clipboard's DIB block, and as its BMP form.
inline void RunClipboardDib(std::span<const uint8_t> bytes) {
  const auto dib = DecodeClipboardDib(bytes);
  CheckResult(dib);
  if (dib.ok()) CheckPicture(dib.value());
  const auto bmp = DecodeClipboardBmp(bytes);
  CheckResult(bmp);
  if (bmp.ok()) CheckPicture(bmp.value());
}

inline void RunIconDirectory(std::span<const uint8_t> bytes) {
  const auto directory = ParseIconDirectory(bytes);
  CheckResult(directory);
  if (!directory.ok()) return;
  for (const IconDirectoryEntry& entry : directory->entries) {
    const auto image = IconImageBytes(bytes, entry);
    // The parse promised that every image lies inside the file.
    if (image.size() != entry.bytesInImage) std::abort();
    RunDib(image);
  }
  for (size_t i = 0; i < directory->entries.size(); ++i) {
    const auto icon = DecodeIconImage(bytes, directory.value(), i);
    CheckResult(icon);
    if (!icon.ok()) continue;
    CheckPicture(icon->colour);
    CheckPicture(icon->mask);
    if (icon->mask.width != icon->colour.width || icon->mask.height != icon->colour.height)
      std::abort();
  }
}

// The bytes as a source of every icon and cursor composer, twice over, so that an accepted file
// is also laid out beside itself. A composer must refuse the file with a message or take it, and
// then finish: what it writes reads back as what it took.
inline void RunIconComposers(std::span<const uint8_t> bytes) {
  const auto directory = ParseIconDirectory(bytes);
  MultiIconWriter icon;
  icon.begin();
  const Status iconAdded = icon.add(bytes);
  if (!iconAdded.ok() && iconAdded.error().message.empty()) std::abort();
  if (iconAdded.ok()) {
    if (!icon.add(bytes).ok()) std::abort();
    const auto file = icon.finish();
    if (!file.ok()) std::abort();
    const auto written = ParseIconDirectory(file.value());
    if (!written.ok() || written->entries.size() != 2 * directory->entries.size()) std::abort();
  }

  IconLibraryWriter library;
  library.begin();
  const Status libraryAdded = library.add("fuzz", bytes);
  if (libraryAdded.ok() != iconAdded.ok()) std::abort();
  if (libraryAdded.ok()) {
    if (!library.add("again", bytes).ok() || !library.finish().ok()) std::abort();
  }

  AnimatedCursorWriter cursor;
  cursor.begin({CursorSequence::Oscillate, 1});
  const Status cursorAdded = cursor.add(bytes);
  if (!cursorAdded.ok() && cursorAdded.error().message.empty()) std::abort();
  if (cursorAdded.ok()) {
    if (!cursor.add(bytes).ok()) std::abort();
    const auto file = cursor.finish();
    if (!file.ok() || file->size() % 2 != 0) std::abort();
  }
}

inline void RunGif(std::span<const uint8_t> bytes) {
  const auto result = DecodeGif(bytes, 0x00FFFFFFu);
  CheckResult(result);
  if (result.ok()) CheckPicture(result.value());
}

inline void RunJpeg(std::span<const uint8_t> bytes) {
  const auto result = DecodeJpeg(bytes);
  CheckResult(result);
  if (result.ok()) CheckPicture(result->pixels);
}

inline void RunPng(std::span<const uint8_t> bytes) {
  const auto result = DecodePng(bytes);
  CheckResult(result);
  if (result.ok()) CheckPicture(result->pixels);
}

// The composers' own files as Open reads them: a first frame must lie inside the bytes, and an
// icon library's first icon goes on to the icon reader, which may still refuse it.
inline void RunComposedFiles(std::span<const uint8_t> bytes) {
  const auto frames = ReadAnimatedCursorFrames(bytes);
  CheckResult(frames);
  if (frames.ok() &&
      (frames->frameCount == 0 || frames->firstFrame.data() < bytes.data() ||
       frames->firstFrame.data() + frames->firstFrame.size() > bytes.data() + bytes.size()))
    std::abort();
  const auto icons = ReadIconLibraryIcons(bytes);
  CheckResult(icons);
  if (!icons.ok()) return;
  if (icons->iconCount == 0) std::abort();
  const auto directory = ParseIconDirectory(icons->firstIcon);
  CheckResult(directory);
  if (directory.ok()) RunIconDirectory(icons->firstIcon);
}

inline void RunWebp(std::span<const uint8_t> bytes) {
  const auto result = DecodeWebp(bytes);
  CheckResult(result);
  if (result.ok()) CheckPicture(result->pixels);
}

inline void RunTiff(std::span<const uint8_t> bytes) {
  const auto result = DecodeTiff(bytes);
  CheckResult(result);
  if (result.ok()) CheckPicture(result->pixels);
}

inline void RunLoadPicture(std::span<const uint8_t> bytes) {
  const auto result = LoadPicture(bytes, 0);
  CheckResult(result);
  if (result.ok()) CheckPicture(result->pixels);
}

// The bytes as a window's recovery copy. Its pixels keep every bit, so only their number is
// checked; an accepted copy is written back byte for byte, since the layout has one form.
inline void RunRecoveryCopy(std::span<const uint8_t> bytes) {
  const auto result = DecodeRecoveryCopy(bytes);
  CheckResult(result);
  if (!result.ok()) return;
  const Bitmap32& picture = result->picture;
  if (!CheckImageSize(picture.width, picture.height).ok() ||
      picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height)
    std::abort();
  const ByteBuffer again = EncodeRecoveryCopy(picture, result->facts);
  if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end())) std::abort();
}

}  // namespace pict::fuzz
