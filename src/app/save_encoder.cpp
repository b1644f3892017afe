/*
 * Picks the encoder for a save format by its kind and brings the differing results into one
 * SavedBytes. An encoder's error is passed on unchanged, and no partial bytes are returned with
 * it.
 */
#include "app/save_encoder.h"

#include "formats/bitmap_format_writer.h"
#include "formats/png/png_writer.h"

namespace pict {

Result<SavedBytes> EncodeForSave(const Bitmap32& source, SaveFormat format,
                                 const SaveOptions& options) {
  const SaveFormatInfo& info = InfoOf(format);
  SavedBytes saved;
  switch (info.kind) {
    case SaveKind::Jpeg: {
      // JPEG and GIF leave fileBitDepth at 0; the other branches copy the depth the encoder
      // reports.
      auto encoded = EncodeJpeg(source, options.jpeg);
      if (!encoded.ok()) return encoded.error();
      saved.bytes = std::move(encoded.value());
      return saved;
    }
    case SaveKind::Gif: {
      auto encoded = EncodeGif(source, options.gif);
      if (!encoded.ok()) return encoded.error();
      saved.bytes.assign(encoded->begin(), encoded->end());
      return saved;
    }
    case SaveKind::Png: {
      auto encoded = EncodePng(source);
      if (!encoded.ok()) return encoded.error();
      saved.bytes = std::move(encoded->bytes);
      saved.fileBitDepth = encoded->fileBitDepth;
      return saved;
    }
    case SaveKind::Bitmap:
    case SaveKind::Icon:
    case SaveKind::Cursor: {
      IconFileOptions icon;
      // Plain bitmaps share this branch and so carry the Icon type too; the exact format goes to
      // EncodeBitmapFormat separately.
      icon.type = info.kind == SaveKind::Cursor ? IconFileType::Cursor : IconFileType::Icon;
      icon.transparentColour = options.background;
      icon.hotspotX = options.hotspotX;
      icon.hotspotY = options.hotspotY;
      auto encoded = EncodeBitmapFormat(source, format, icon);
      if (!encoded.ok()) return encoded.error();
      saved.bytes = std::move(encoded->bytes);
      saved.fileBitDepth = encoded->fileBitDepth;
      return saved;
    }
  }
  // Reached only for a kind that has no case above.
  return MakeError(ErrorCode::InvalidArgument, "Unknown save format.");
}

}  // namespace pict
