#include "core/image_limits.h"

#include <string>

#include "core/grouped_number.h"

namespace pict {

Status CheckImageSize(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) {
    return MakeError(ErrorCode::InvalidArgument, "The picture size " + GroupedNumber(width) +
                                                     " x " + GroupedNumber(height) +
                                                     " is not valid.");
  }
  if (width > kMaxImageAxis || height > kMaxImageAxis || width * height > kMaxImagePixels) {
    return MakeError(ErrorCode::TooLarge,
                     "The picture size " + GroupedNumber(width) + " x " + GroupedNumber(height) +
                         " is larger than Pictorine can hold (" + GroupedNumber(kMaxImageAxis) +
                         " pixels per side and " + GroupedNumber(kMaxImagePixels) +
                         " pixels in all).");
  }
  return Status::Ok();
}

}  // namespace pict
