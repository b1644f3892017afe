/*
 * Tests the size limits first, then the pixel count, so that writers can size their buffers from
 * width and height.
 */
#include "formats/dib/bitmap_checks.h"

#include "core/image_limits.h"
#include "core/translation.h"

namespace pict {

Status CheckWritableImage(const Bitmap32& image) {
  PICT_TRY(CheckImageSize(image.width, image.height));
  // Each factor is widened before the multiplication.
  if (image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
    return MakeError(
        ErrorCode::InvalidArgument,
        Tr("Message", "The picture's pixels do not match its size, so it cannot be saved."));
  }
  return Status::Ok();
}

}  // namespace pict
