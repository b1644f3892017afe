/*
 * Picks the encoder for a save format by its kind and passes on the format's bit depth. Icons and
 * cursors share one encoder and differ only in the file type set here.
 */
#include "formats/bitmap_format_writer.h"

#include <string>

#include "formats/bmp/bmp_writer.h"

namespace pict {

Result<EncodedImage> EncodeBitmapFormat(const Bitmap32& image, SaveFormat format,
                                        const IconFileOptions& iconOptions) {
  const SaveFormatInfo& info = InfoOf(format);
  // A copy, so that the type can follow the format whatever type the caller's options carry.
  IconFileOptions options = iconOptions;
  switch (info.kind) {
    case SaveKind::Bitmap:
      return EncodeBmp(image, info.bitsPerPixel);
    case SaveKind::Icon:
      options.type = IconFileType::Icon;
      return EncodeIconFile(image, info.bitsPerPixel, options);
    case SaveKind::Cursor:
      options.type = IconFileType::Cursor;
      return EncodeIconFile(image, info.bitsPerPixel, options);
    case SaveKind::Gif:
    case SaveKind::Jpeg:
    case SaveKind::Png:
    case SaveKind::Webp:
    case SaveKind::Tiff:
      break;
  }
  // Reached by the kinds that leave the switch without an encoder.
  return MakeError(ErrorCode::InvalidArgument,
                   std::string(info.filterText) + " files are not written by the bitmap writer.");
}

}  // namespace pict
