#include "formats/load_picture.h"

#include <algorithm>
#include <utility>

#include "formats/bmp/bmp_reader.h"
#include "formats/gif/gif_decoder.h"
#include "formats/ico/icon_directory.h"
#include "formats/ico/icon_file_reader.h"
#include "formats/jpeg/jpeg_reader.h"
#include "formats/png/png_layout.h"
#include "formats/png/png_reader.h"

namespace pict {
namespace {

constexpr uint16_t kGifBitDepth = 8;
constexpr uint16_t kJpegBitDepth = 24;
constexpr const char* kNotAPicture = "The file is not a BMP, GIF, JPEG, PNG, ICO or CUR picture.";

bool StartsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> magic) {
  return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

// A file's kind, and for an icon or cursor the directory that recognising it has parsed, so
// that the reader need not parse it again.
struct RecognisedFile {
  ImageFileKind kind = ImageFileKind::Bmp;
  IconDirectory iconDirectory;  // icons and cursors only
};

std::optional<RecognisedFile> Recognise(std::span<const uint8_t> bytes) {
  if (StartsWith(bytes, {'B', 'M'})) return RecognisedFile{ImageFileKind::Bmp, {}};
  if (StartsWith(bytes, {'G', 'I', 'F', '8'})) return RecognisedFile{ImageFileKind::Gif, {}};
  if (StartsWith(bytes, {0xFF, 0xD8, 0xFF})) return RecognisedFile{ImageFileKind::Jpeg, {}};
  if (StartsWithPngSignature(bytes)) return RecognisedFile{ImageFileKind::Png, {}};
  Result<IconDirectory> icon = ParseIconDirectory(bytes);
  if (!icon.ok()) return std::nullopt;
  const ImageFileKind kind =
      icon->type == IconFileType::Cursor ? ImageFileKind::Cursor : ImageFileKind::Icon;
  return RecognisedFile{kind, std::move(icon).value()};
}

}  // namespace

std::optional<ImageFileKind> DetectImageFormat(std::span<const uint8_t> bytes) {
  const std::optional<RecognisedFile> recognised = Recognise(bytes);
  if (!recognised) return std::nullopt;
  return recognised->kind;
}

Result<LoadedPicture> LoadPicture(std::span<const uint8_t> bytes, PixelWord background) {
  const std::optional<RecognisedFile> recognised = Recognise(bytes);
  if (!recognised) {
    return MakeError(ErrorCode::Unsupported, kNotAPicture);
  }
  const ImageFileKind kind = recognised->kind;
  switch (kind) {
    case ImageFileKind::Bmp: {
      auto bmp = DecodeBmp(bytes);
      PICT_TRY(bmp);
      return LoadedPicture{std::move(bmp->pixels), bmp->bitCount, ImageFileKind::Bmp, bmp->damaged};
    }
    case ImageFileKind::Gif: {
      auto gif = DecodeGif(bytes, background);
      PICT_TRY(gif);
      return LoadedPicture{std::move(gif).value(), kGifBitDepth, ImageFileKind::Gif};
    }
    case ImageFileKind::Jpeg: {
      auto jpeg = DecodeJpeg(bytes);
      PICT_TRY(jpeg);
      return LoadedPicture{std::move(jpeg->pixels), kJpegBitDepth, ImageFileKind::Jpeg,
                           jpeg->damaged};
    }
    case ImageFileKind::Png: {
      auto png = DecodePng(bytes, background);
      PICT_TRY(png);
      return LoadedPicture{std::move(png->pixels), png->bitsPerPixel, ImageFileKind::Png};
    }
    case ImageFileKind::Icon:
    case ImageFileKind::Cursor: {
      auto icon = DecodeIconFile(bytes, recognised->iconDirectory, background);
      PICT_TRY(icon);
      LoadedPicture loaded{std::move(icon->pixels), icon->bitCount, kind};
      loaded.hotspotX = icon->hotspotX;
      loaded.hotspotY = icon->hotspotY;
      return loaded;
    }
  }
  return MakeError(ErrorCode::Unsupported, kNotAPicture);
}

}  // namespace pict
