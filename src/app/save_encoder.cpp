#include "app/save_encoder.h"

#include "formats/bitmap_format_writer.h"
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

}  // namespace

Result<EncodedImage> EncodeForSave(const Bitmap32& source, SaveFormat format,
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

}  // namespace pict
