#include "imageops/resize/resize_operand.h"

#include <new>

#include "core/image_limits.h"
#include "imageops/float_image/enlarge_float_image.h"
#include "imageops/float_image/float_image.h"
#include "imageops/float_image/write_back.h"

namespace pict {

int32_t EnlargementFactor(int32_t length, int32_t target) {
  if (target <= length) return 1;
  return target / length + (target % length != 0 ? 1 : 0);
}

Status ResizeOperandTo(Operand& operand, int32_t newWidth, int32_t newHeight, unsigned workers) {
  PICT_TRY(CheckImageSize(newWidth, newHeight));
  if (!operand.pixels) return MakeError(ErrorCode::InvalidArgument, "There is no picture.");
  auto built = BuildFloatImage(*operand.pixels, workers);
  if (!built) return built.error();
  FloatImage image = std::move(built).value();

  const int32_t widthFactor = EnlargementFactor(image.width(), newWidth);
  if (widthFactor > 1) {
    auto wider = EnlargeFloatImage(image, Axis::Horizontal, widthFactor, workers);
    if (!wider) return wider.error();
    image = std::move(wider).value();
  }
  const int32_t heightFactor = EnlargementFactor(image.height(), newHeight);
  // A whole-factor vertical enlargement is converted row by row as it is made: the same pixels
  // as enlarging and then writing back, without the largest working image.
  const bool streamRows = heightFactor > 1 && newHeight == int64_t{image.height()} * heightFactor;
  if (heightFactor > 1 && !streamRows) {
    auto higher = EnlargeFloatImage(image, Axis::Vertical, heightFactor, workers);
    if (!higher) return higher.error();
    image = std::move(higher).value();
  }

  Bitmap32 resized;
  try {
    resized = Bitmap32(newWidth, newHeight);
  } catch (const std::bad_alloc&) {
    return MakeError(ErrorCode::TooLarge, "There is not enough memory for the resized picture.");
  }
  if (streamRows) {
    PICT_TRY(EnlargeVerticallyInto(image, heightFactor, resized, workers));
  } else {
    PICT_TRY(WriteBackFloatImage(image, resized, workers));
  }
  operand.replacePixels(std::move(resized));
  return Status::Ok();
}

}  // namespace pict
