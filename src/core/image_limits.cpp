#include "core/image_limits.h"

#include <string>

namespace pict {

Status CheckImageSize(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) {
    return MakeError(ErrorCode::InvalidArgument, "The picture size " + std::to_string(width) +
                                                     " x " + std::to_string(height) +
                                                     " is not valid.");
  }
  if (width > kMaxImageAxis || height > kMaxImageAxis || width * height > kMaxImagePixels) {
    return MakeError(ErrorCode::TooLarge,
                     "The picture size " + std::to_string(width) + " x " +
                         std::to_string(height) + " is larger than Pictorine can hold (" +
                         std::to_string(kMaxImageAxis) + " pixels per side and " +
                         std::to_string(kMaxImagePixels) + " pixels in all).");
  }
  return Status::Ok();
}

}  // namespace pict
