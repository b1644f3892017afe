#pragma once
// Opening a picture file: the reader is chosen by the file's content, and the result carries
// the bit depth the status bar shows for it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "core/bitmap32.h"
#include "core/color.h"
#include "core/result.h"
#include "formats/header_facts.h"
#include "formats/ico/icon_file_reader.h"
#include "formats/picture_size.h"

namespace pict {

// AnimatedCursor and IconLibrary are the files of two composers, opened at their first picture.
// A WebP file's kind tells whether its picture was coded lossy or lossless, so that a Save
// writes it back the same way.
enum class ImageFileKind {
  Bmp,
  Gif,
  Jpeg,
  Png,
  Icon,
  Cursor,
  AnimatedCursor,
  IconLibrary,
  Webp,
  WebpLossless,
  Tiff
};

// Recognises a file by its first bytes: "BM", "GIF8", FF D8 FF, the PNG signature, "RIFF" with
// "ACON" or with "WEBP" at byte 8, TIFF's "II*\0" or "MM\0*", or "MZ" with an NE header; failing
// those, an icon or cursor by its directory. Six bytes of zeros and small numbers begin many
// files, so an icon or cursor is only taken when its whole directory fits the file.
std::optional<ImageFileKind> DetectImageFormat(std::span<const uint8_t> bytes);

// How many first bytes of a file PictureStartCheck needs: WebP's "RIFF", length, "WEBP".
constexpr size_t kPictureStartBytes = 12;

// Refuses, with the message LoadPicture gives, a file whose first kPictureStartBytes bytes (all
// of them, if it is shorter) begin no picture that LoadPicture reads. A stream can then be
// refused before it is read to its end.
Status CheckPictureStart(std::span<const uint8_t> start);

struct LoadedPicture {
  Bitmap32 pixels;
  // 8 for GIF, 24 for JPEG, 24 or 32 (with alpha) for WebP, the file's own bits per pixel for
  // BMP, PNG and TIFF, and the chosen image's for an icon or cursor
  uint16_t bitDepth = 0;
  ImageFileKind kind = ImageFileKind::Bmp;
  // Part of the picture could not be read and was filled in; the rest is as the file holds it.
  bool damaged = false;
  uint16_t hotspotX = 0;  // cursors only; on the picture
  uint16_t hotspotY = 0;
  // A cursor's hot spot as the file gives it, where it lay off the picture and was moved.
  std::optional<CursorHotSpot> fileHotspot = std::nullopt;
  // How many pictures the file holds: an animated cursor's frames, an icon library's icons.
  uint32_t pictureCount = 1;
};

// Decodes a BMP, GIF, JPEG, PNG, WebP, TIFF, icon or cursor file; of an icon or cursor, its
// largest image; of an animated cursor or an animated WebP, its first frame; of an icon library,
// its first icon's largest image; of a TIFF, its first image. Transparency is kept in the
// pixels' alpha. `background` is the colour a GIF's logical screen is painted with before its
// first image is drawn. Every failure is an error a user can read; a damaged file that still gave
// a picture is not a failure but is marked `damaged`.
Result<LoadedPicture> LoadPicture(std::span<const uint8_t> bytes, PixelWord background);

// What `info` tells of a picture, from the file's headers and block structure alone.
struct PictureFacts {
  HeaderFacts header;  // an opaque picture, whole as far as its structure shows
  ImageFileKind kind = ImageFileKind::Bmp;
};

// The facts of a BMP, GIF, JPEG, PNG, WebP or TIFF file whose headers settle them (see
// HeaderFacts); nothing for the other kinds and for a file that decoding must judge, which
// LoadPicture then reads or refuses.
std::optional<PictureFacts> PictureFactsFromHeaders(std::span<const uint8_t> bytes);

// The same from a file's first bytes and its size, where those settle it: a BMP's, whose rows
// need not be read to be known to be there.
std::optional<PictureFacts> PictureFactsFromHead(std::span<const uint8_t> head, uint64_t fileSize);

// The size LoadPicture would give the picture, read from the file's headers without decoding.
// Nothing when the headers cannot tell (always for TIFF), or state a size LoadPicture refuses:
// LoadPicture then says why.
std::optional<PictureSize> PictureSizeOf(std::span<const uint8_t> bytes);

}  // namespace pict
