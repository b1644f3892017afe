#pragma once
// The output formats of the save dialog, in the order of its filter list. A format's value is
// its filter index.

#include <array>
#include <string_view>

#include "core/result.h"
#include "core/translation.h"

namespace pict {

enum class SaveFormat {
  Bitmap32 = 1,
  Bitmap24 = 2,
  Bitmap8 = 3,
  Bitmap4 = 4,
  BitmapMonochrome = 5,
  CursorTrueColor = 6,
  Cursor256 = 7,
  Cursor16 = 8,
  CursorMonochrome = 9,
  Gif = 10,
  IconTrueColor = 11,
  Icon256 = 12,
  Icon16 = 13,
  IconMonochrome = 14,
  Jpeg = 15,
  Png = 16,
  Webp = 17,
  WebpLossless = 18,
  Tiff = 19,
  TiffUncompressed = 20,
};

enum class SaveKind { Bitmap, Cursor, Icon, Gif, Jpeg, Png, Webp, Tiff };

struct SaveFormatInfo {
  SaveFormat format;
  std::string_view filterText;  // the save dialog's name of the format
  // "*.ext", or several joined by ';' with the one a typed name gets first
  std::string_view pattern;
  SaveKind kind;
  // The depth a BMP, icon or cursor save writes, and leaves as the document's file bit depth;
  // 0 for GIF and JPEG, whose saves leave that depth alone, and for PNG, WebP and TIFF, whose
  // depth follows the picture's transparency or colours.
  int bitsPerPixel;
};

inline constexpr std::array<SaveFormatInfo, 20> kSaveFormats = {{
    {SaveFormat::Bitmap32, PICT_TR_NOOP("Filter", "Bitmap 32bpp"), "*.bmp", SaveKind::Bitmap, 32},
    {SaveFormat::Bitmap24, PICT_TR_NOOP("Filter", "Bitmap 24bpp"), "*.bmp", SaveKind::Bitmap, 24},
    {SaveFormat::Bitmap8, PICT_TR_NOOP("Filter", "Bitmap 8bpp"), "*.bmp", SaveKind::Bitmap, 8},
    {SaveFormat::Bitmap4, PICT_TR_NOOP("Filter", "Bitmap 4bpp"), "*.bmp", SaveKind::Bitmap, 4},
    {SaveFormat::BitmapMonochrome, PICT_TR_NOOP("Filter", "Bitmap MonoChrome"), "*.bmp",
     SaveKind::Bitmap, 1},
    {SaveFormat::CursorTrueColor, PICT_TR_NOOP("Filter", "Cursor TrueColor"), "*.cur",
     SaveKind::Cursor, 24},
    {SaveFormat::Cursor256, PICT_TR_NOOP("Filter", "Cursor 256 Color"), "*.cur", SaveKind::Cursor,
     8},
    {SaveFormat::Cursor16, PICT_TR_NOOP("Filter", "Cursor 16 Color"), "*.cur", SaveKind::Cursor, 4},
    {SaveFormat::CursorMonochrome, PICT_TR_NOOP("Filter", "Cursor MonoChrome"), "*.cur",
     SaveKind::Cursor, 1},
    {SaveFormat::Gif, "GIF", "*.gif", SaveKind::Gif, 0},
    {SaveFormat::IconTrueColor, PICT_TR_NOOP("Filter", "Icon TrueColor"), "*.ico", SaveKind::Icon,
     24},
    {SaveFormat::Icon256, PICT_TR_NOOP("Filter", "Icon 256 Color"), "*.ico", SaveKind::Icon, 8},
    {SaveFormat::Icon16, PICT_TR_NOOP("Filter", "Icon 16 Color"), "*.ico", SaveKind::Icon, 4},
    {SaveFormat::IconMonochrome, PICT_TR_NOOP("Filter", "Icon MonoChrome"), "*.ico", SaveKind::Icon,
     1},
    {SaveFormat::Jpeg, "JPEG", "*.jpg", SaveKind::Jpeg, 0},
    {SaveFormat::Png, "PNG", "*.png", SaveKind::Png, 0},
    {SaveFormat::Webp, "WebP", "*.webp", SaveKind::Webp, 0},
    {SaveFormat::WebpLossless, PICT_TR_NOOP("Filter", "WebP Lossless"), "*.webp", SaveKind::Webp,
     0},
    {SaveFormat::Tiff, "TIFF", "*.tif;*.tiff", SaveKind::Tiff, 0},
    {SaveFormat::TiffUncompressed, PICT_TR_NOOP("Filter", "TIFF Uncompressed"), "*.tif;*.tiff",
     SaveKind::Tiff, 0},
}};

// A value outside the enumerators, which only a cast can make, reads as the first format.
inline constexpr const SaveFormatInfo& InfoOf(SaveFormat format) {
  const size_t index = static_cast<size_t>(format) - 1;
  return index < kSaveFormats.size() ? kSaveFormats[index] : kSaveFormats[0];
}

// The save-dialog filter index of a format.
inline constexpr int FilterIndexOf(SaveFormat format) {
  return static_cast<int>(format);
}

// The format that a save under `path` writes, given the filter chosen for it. A name ending in
// the extension of another kind of file (".png" typed under a Bitmap filter) is written as that
// kind, since other programs choose their reader by the name: as the format of the chosen depth
// when icon and cursor meet, else as the first format of that kind in the list. A name of the
// chosen kind, or with no extension the list knows, keeps the chosen format and its depth.
SaveFormat SaveFormatForName(std::string_view path, SaveFormat chosen);

// The format of a save-dialog filter index. Index 0 (no Save As yet) saves like index 1; an
// index past the last format is refused.
Result<SaveFormat> SaveFormatFromFilterIndex(int index);

}  // namespace pict
