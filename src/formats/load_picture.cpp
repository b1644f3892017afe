/*
 * Recognises a picture file by its leading bytes and hands it to the decoder, header reader or
 * size reader of its format, bringing the different results into common types. DetectImageFormat
 * is the shared first step of loading, of reading facts and of reading the size; a kind it does
 * not know ends each of them early. Animated cursors and icon libraries take a second step: the
 * icon or cursor file inside them is extracted, then read by the same code as a plain icon file.
 * No state is kept between calls.
 */
#include "formats/load_picture.h"

#include <algorithm>
#include <utility>

#include "core/image_limits.h"
#include "core/translation.h"
#include "formats/ani/animated_cursor_reader.h"
#include "formats/bmp/bmp_reader.h"
#include "formats/gif/gif_decoder.h"
#include "formats/ico/icon_directory.h"
#include "formats/ico/icon_file_reader.h"
#include "formats/jpeg/jpeg_reader.h"
#include "formats/ne/icon_library_reader.h"
#include "formats/png/png_header_facts.h"
#include "formats/png/png_layout.h"
#include "formats/png/png_reader.h"
#include "formats/tiff/tiff_reader.h"
#include "formats/webp/webp_reader.h"

namespace pict {
namespace {

// Stays untranslated here; Tr is applied where each error is made.
constexpr const char* kNotAPicture = PICT_TR_NOOP(
    "Message", "The file is not a BMP, GIF, JPEG, PNG, WebP, TIFF, ICO or CUR picture.");

// The length is compared first, since std::equal reads as many bytes as the magic has and would
// run past the end of a shorter file.
bool StartsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> magic) {
  return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

std::optional<PictureSize> LargestImageSize(std::span<const uint8_t> iconFile) {
  const Result<IconDirectory> directory = ParseIconDirectory(iconFile);
  if (!directory.ok()) return std::nullopt;
  return LargestIconImageSize(iconFile, directory.value());
}

// The icon or cursor file a composed file opens as, with the number of pictures it holds.
struct InnerIcon {
  // When this is filled, bytes views its buffer. Moving the vector keeps that buffer and so the
  // view; a copied InnerIcon would still view the original's buffer.
  std::vector<uint8_t> copied;     // an icon library's first icon, made whole again
  // For an animated cursor nothing is owned: the view is valid only while the caller's file bytes
  // are.
  std::span<const uint8_t> bytes;  // that, or an animated cursor's first frame in place
  uint32_t count = 0;
};

// Any kind but AnimatedCursor is taken for an icon library, so callers pass only those two kinds.
Result<InnerIcon> InnerIconOf(std::span<const uint8_t> bytes, ImageFileKind kind) {
  InnerIcon inner;
  if (kind == ImageFileKind::AnimatedCursor) {
    auto frames = ReadAnimatedCursorFrames(bytes);
    PICT_TRY(frames);
    inner.bytes = frames->firstFrame;
    inner.count = frames->frameCount;
    return inner;
  }
  auto icons = ReadIconLibraryIcons(bytes);
  PICT_TRY(icons);
  // The icon is moved in before the view is taken; assigning to copied afterwards would leave
  // bytes viewing the old buffer.
  inner.copied = std::move(icons->firstIcon);
  inner.bytes = inner.copied;
  inner.count = icons->iconCount;
  return inner;
}

// The kind is stored as given, not derived from the bytes, so a picture taken out of an animated
// cursor or icon library still reports the outer file's kind. The picture count is left to the
// caller.
Result<LoadedPicture> LoadIconFile(std::span<const uint8_t> bytes, ImageFileKind kind) {
  auto directory = ParseIconDirectory(bytes);
  PICT_TRY(directory);
  auto icon = DecodeIconFile(bytes, *directory);
  PICT_TRY(icon);
  LoadedPicture loaded{std::move(icon->pixels), icon->bitCount, kind};
  loaded.hotspotX = icon->hotspotX;
  loaded.hotspotY = icon->hotspotY;
  loaded.fileHotspot = icon->fileHotspot;
  return loaded;
}

// Sizes are passed on as the file states them; PictureSizeOf applies the program's limits.
std::optional<PictureSize> StatedSize(std::span<const uint8_t> bytes, ImageFileKind kind) {
  switch (kind) {
    case ImageFileKind::Bmp:
      return BmpPictureSize(bytes);
    case ImageFileKind::Gif:
      return GifScreenSize(bytes);
    case ImageFileKind::Jpeg:
      return JpegPictureSize(bytes);
    case ImageFileKind::Png: {
      const std::optional<PngHeaderFields> header = ReadPngHeaderFields(bytes);
      if (!header) return std::nullopt;
      return PictureSize{header->width, header->height};
    }
    case ImageFileKind::Icon:
    case ImageFileKind::Cursor:
      return LargestImageSize(bytes);
    case ImageFileKind::AnimatedCursor:
    case ImageFileKind::IconLibrary: {
      // The inner icon must stay alive while its size is read, because the bytes may lie in its
      // own vector.
      const Result<InnerIcon> inner = InnerIconOf(bytes, kind);
      return inner.ok() ? LargestImageSize(inner->bytes) : std::nullopt;
    }
    case ImageFileKind::Webp:
    case ImageFileKind::WebpLossless:
      return WebpPictureSize(bytes);
    case ImageFileKind::Tiff:
      // Its directory may lie anywhere in the file; libtiff reads it as it decodes.
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

// The first match wins, and icons come last, after the formats with a signature of their own. WebP
// is reported as Webp even when lossless; LoadPicture and PictureFactsFromHeaders settle that from
// what the WebP reader returns.
std::optional<ImageFileKind> DetectImageFormat(std::span<const uint8_t> bytes) {
  if (StartsWith(bytes, {'B', 'M'})) return ImageFileKind::Bmp;
  if (StartsWith(bytes, {'G', 'I', 'F', '8'})) return ImageFileKind::Gif;
  if (StartsWith(bytes, {0xFF, 0xD8, 0xFF})) return ImageFileKind::Jpeg;
  if (StartsWithPngSignature(bytes)) return ImageFileKind::Png;
  if (IsAnimatedCursor(bytes)) return ImageFileKind::AnimatedCursor;
  if (IsIconLibrary(bytes)) return ImageFileKind::IconLibrary;
  if (StartsAsWebp(bytes)) return ImageFileKind::Webp;
  if (StartsAsTiff(bytes)) return ImageFileKind::Tiff;
  if (const auto icon = IconDirectoryType(bytes)) {
    return *icon == IconFileType::Cursor ? ImageFileKind::Cursor : ImageFileKind::Icon;
  }
  return std::nullopt;
}

// Passing means only that reading on is worthwhile: a RIFF or MZ file accepted here can still be
// refused by LoadPicture once all its bytes are there.
Status CheckPictureStart(std::span<const uint8_t> start) {
  // An icon's or cursor's directory is known only once it is whole; its header, a reserved 0
  // and the type 1 or 2, is enough to read on.
  // Nor are an animated cursor's form type and an icon library's NE header within those bytes.
  if (DetectImageFormat(start) || StartsWith(start, {0, 0, 1, 0}) ||
      StartsWith(start, {0, 0, 2, 0}) || StartsWith(start, {'R', 'I', 'F', 'F'}) ||
      StartsWith(start, {'M', 'Z'}))
    return Status::Ok();
  return MakeError(ErrorCode::Unsupported, Tr("Message", kNotAPicture));
}

// The background is used for GIF alone. Decoder errors are returned unchanged, while damage that a
// BMP, JPEG or PNG decoder survived travels in the result's damaged flag.
Result<LoadedPicture> LoadPicture(std::span<const uint8_t> bytes, PixelWord background) {
  const std::optional<ImageFileKind> kind = DetectImageFormat(bytes);
  if (!kind) {
    return MakeError(ErrorCode::Unsupported, Tr("Message", kNotAPicture));
  }
  switch (*kind) {
    case ImageFileKind::Bmp: {
      auto bmp = DecodeBmp(bytes);
      PICT_TRY(bmp);
      return LoadedPicture{std::move(bmp->pixels), bmp->bitCount, ImageFileKind::Bmp, bmp->damaged};
    }
    case ImageFileKind::Gif: {
      auto gif = DecodeGif(bytes, background);
      PICT_TRY(gif);
      return LoadedPicture{std::move(gif).value(), kGifFileBitDepth, ImageFileKind::Gif};
    }
    case ImageFileKind::Jpeg: {
      auto jpeg = DecodeJpeg(bytes);
      PICT_TRY(jpeg);
      return LoadedPicture{std::move(jpeg->pixels), kJpegFileBitDepth, ImageFileKind::Jpeg,
                           jpeg->damaged};
    }
    case ImageFileKind::Png: {
      auto png = DecodePng(bytes, PngDamage::Mark);
      PICT_TRY(png);
      return LoadedPicture{std::move(png->pixels), png->bitsPerPixel, ImageFileKind::Png,
                           png->damaged};
    }
    case ImageFileKind::Webp:
    case ImageFileKind::WebpLossless: {
      auto webp = DecodeWebp(bytes);
      PICT_TRY(webp);
      // Depth and kind both come from the decoded file: 32 bits with alpha, 24 without, and the
      // lossless flag replaces the detected kind.
      return LoadedPicture{std::move(webp->pixels), uint16_t(webp->hasAlpha ? 32 : 24),
                           webp->lossless ? ImageFileKind::WebpLossless : ImageFileKind::Webp};
    }
    case ImageFileKind::Tiff: {
      auto tiff = DecodeTiff(bytes);
      PICT_TRY(tiff);
      return LoadedPicture{std::move(tiff->pixels), tiff->bitsPerPixel, ImageFileKind::Tiff};
    }
    case ImageFileKind::Icon:
    case ImageFileKind::Cursor:
      return LoadIconFile(bytes, *kind);
    case ImageFileKind::AnimatedCursor:
    case ImageFileKind::IconLibrary: {
      auto inner = InnerIconOf(bytes, *kind);
      PICT_TRY(inner);
      // The outer kind goes in with the inner bytes, and inner outlives the call because those
      // bytes may be its own.
      auto loaded = LoadIconFile(inner->bytes, *kind);
      PICT_TRY(loaded);
      loaded->pictureCount = inner->count;
      return loaded;
    }
  }
  // Each case above returns, so this is reached only by a value outside the enumerators listed.
  return MakeError(ErrorCode::Unsupported, Tr("Message", kNotAPicture));
}

std::optional<PictureFacts> PictureFactsFromHeaders(std::span<const uint8_t> bytes) {
  const std::optional<ImageFileKind> kind = DetectImageFormat(bytes);
  if (!kind) return std::nullopt;
  std::optional<HeaderFacts> facts;
  switch (*kind) {
    case ImageFileKind::Bmp:
      facts = BmpHeaderFacts(bytes, bytes.size());
      break;
    case ImageFileKind::Gif:
      facts = GifHeaderFacts(bytes);
      break;
    case ImageFileKind::Jpeg:
      facts = JpegHeaderFacts(bytes);
      break;
    case ImageFileKind::Png:
      facts = PngHeaderFacts(bytes);
      break;
    case ImageFileKind::Tiff:
      facts = TiffHeaderFacts(bytes);
      break;
    case ImageFileKind::Webp:
    case ImageFileKind::WebpLossless:
      // Returns directly because the kind depends on the header read here; the shared return below
      // would report the detected one. Without facts, the break leads to the empty result.
      if (const auto webp = ReadWebpHeaderFacts(bytes)) {
        return PictureFacts{webp->header,
                            webp->lossless ? ImageFileKind::WebpLossless : ImageFileKind::Webp};
      }
      break;
    // Icons, cursors, animated cursors and icon libraries get no facts from headers, so a caller
    // has to load them to learn more.
    default:
      break;
  }
  if (!facts) return std::nullopt;
  return PictureFacts{*facts, *kind};
}

// The head may be only the beginning of the file, so the full size is passed separately, where
// PictureFactsFromHeaders can use bytes.size(). Formats other than BMP give nothing here.
std::optional<PictureFacts> PictureFactsFromHead(std::span<const uint8_t> head, uint64_t fileSize) {
  if (DetectImageFormat(head) != ImageFileKind::Bmp) return std::nullopt;
  const std::optional<HeaderFacts> facts = BmpHeaderFacts(head, fileSize);
  if (!facts) return std::nullopt;
  return PictureFacts{*facts, ImageFileKind::Bmp};
}

std::optional<PictureSize> PictureSizeOf(std::span<const uint8_t> bytes) {
  const std::optional<ImageFileKind> kind = DetectImageFormat(bytes);
  if (!kind) return std::nullopt;
  const std::optional<PictureSize> size = StatedSize(bytes, *kind);
  // A size outside the limits gives the same empty result as an unreadable one, so a caller cannot
  // tell them apart.
  if (!size || !CheckImageSize(size->width, size->height).ok()) return std::nullopt;
  return size;
}

}  // namespace pict
