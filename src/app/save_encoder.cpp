#include "app/save_encoder.h"

#include "core/alpha.h"
#include "formats/bitmap_format_writer.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/png/png_writer.h"
#include "formats/tiff/tiff_writer.h"
#include "formats/webp/webp_writer.h"

namespace pict {
namespace {

// The file type comes from the format itself.
IconFileOptions IconOptionsOf(const SaveOptions& options) {
  IconFileOptions icon;
  icon.transparentColour = options.background;
  icon.hotspotX = options.hotspotX;
  icon.hotspotY = options.hotspotY;
  return icon;
}

// Whether a format keeps transparency in some form: all but JPEG and the BMP depths below 32
// do, icons, cursors and GIF by their masks and transparent index.
bool HoldsAlpha(SaveFormat format) {
  const SaveFormatInfo& info = InfoOf(format);
  if (info.kind == SaveKind::Jpeg) return false;
  return info.kind != SaveKind::Bitmap || info.bitsPerPixel == 32;
}

Result<EncodedImage> EncodeAsGiven(const Bitmap32& source, SaveFormat format,
                                   const SaveOptions& options) {
  switch (InfoOf(format).kind) {
    case SaveKind::Jpeg:
      return EncodeJpeg(source, options.jpeg);
    case SaveKind::Gif:
      return EncodeGif(source, options.gif);
    case SaveKind::Png:
      return EncodePng(source);
    case SaveKind::Webp:
      // Lossy WebP takes the JPEG dialog's quality.
      return EncodeWebp(
          source,
          format == SaveFormat::WebpLossless ? WebpCompression::Lossless : WebpCompression::Lossy,
          options.jpeg.quality);
    case SaveKind::Tiff:
      return EncodeTiff(source, format == SaveFormat::TiffUncompressed ? TiffCompression::None
                                                                       : TiffCompression::Deflate);
    case SaveKind::Bitmap:
    case SaveKind::Icon:
    case SaveKind::Cursor:
      return EncodeBitmapFormat(source, format, IconOptionsOf(options));
  }
  return MakeError(ErrorCode::InvalidArgument, "Unknown save format.");
}

}  // namespace

Result<EncodedImage> EncodeForSave(const Bitmap32& source, SaveFormat format,
                                   const SaveOptions& options) {
  if (HoldsAlpha(format)) return EncodeAsGiven(source, format, options);
  // An opaque picture is not copied and is written as it always was.
  const FlattenedPicture flat = FlattenOver(source, options.background);
  auto encoded = EncodeAsGiven(flat.of(source), format, options);
  if (encoded.ok()) encoded->transparencyReplaced = !flat.composed.empty();
  return encoded;
}

bool SavesInPieces(const Bitmap32& source, SaveFormat format) {
  const SaveFormatInfo& info = InfoOf(format);
  return info.kind == SaveKind::Bitmap &&
         (info.bitsPerPixel == 32 || (info.bitsPerPixel == 24 && !HasTransparency(source)));
}

Status WriteForSave(const Bitmap32& source, SaveFormat format, const ByteSink& sink) {
  return WriteBmp(source, InfoOf(format).bitsPerPixel, sink);
}

}  // namespace pict
