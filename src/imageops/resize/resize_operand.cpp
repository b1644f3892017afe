#include "imageops/resize/resize_operand.h"

#include <new>

#include "core/alpha.h"
#include "core/image_limits.h"
#include "core/translation.h"
#include "imageops/float_image/enlarge_float_image.h"
#include "imageops/float_image/float_image.h"
#include "imageops/float_image/write_back.h"
#include "imageops/resize/resize_with_alpha.h"
#include "imageops/resize/streamed_resize.h"

namespace pict {

int32_t EnlargementFactor(int32_t length, int32_t target) {
  if (target <= length) return 1;
  // Rounds up without forming length + target, which could overflow: 100 to 250 gives 2 + 1 = 3.
  // The length must be at least 1 here.
  return target / length + (target % length != 0 ? 1 : 0);
}

namespace {

Result<Bitmap32> NewPixels(int32_t width, int32_t height) {
  try {
    return Bitmap32::ForOverwrite(width, height);  // the write-back fills every pixel
  } catch (const std::bad_alloc&) {
    return MakeError(ErrorCode::TooLarge,
                     Tr("Message", "There is not enough memory for the resized picture."));
  }
}

// The resize over whole working images, one stage after another. Used for strong reductions,
// where each target row reads too many source rows for the streamed pipeline; the two give
// the same pixels wherever both apply.
Status ResizeStageByStage(const Bitmap32& source, Bitmap32& resized, unsigned workers) {
  auto built = BuildFloatImage(source, workers);
  if (!built) return built.error();
  auto enlarged = EnlargeTowards(std::move(built).value(), resized.width, resized.height, workers);
  if (!enlarged) return enlarged.error();
  return WriteBackFloatImage(enlarged.value(), resized, workers);
}

}  // namespace

Result<FloatImage> EnlargeTowards(FloatImage image, int32_t targetWidth, int32_t targetHeight,
                                  unsigned workers) {
  const int32_t widthFactor = EnlargementFactor(image.width(), targetWidth);
  if (widthFactor > 1) {
    auto wider = EnlargeFloatImage(image, Axis::Horizontal, widthFactor, workers);
    if (!wider) return wider.error();
    image = std::move(wider).value();
  }
  const int32_t heightFactor = EnlargementFactor(image.height(), targetHeight);
  if (heightFactor > 1) {
    auto higher = EnlargeFloatImage(image, Axis::Vertical, heightFactor, workers);
    if (!higher) return higher.error();
    image = std::move(higher).value();
  }
  return image;
}

Status ResizeOperandTo(Operand& operand, int32_t newWidth, int32_t newHeight, unsigned workers) {
  PICT_TRY(CheckImageSize(newWidth, newHeight));
  if (!operand.pixels) return MakeError(ErrorCode::InvalidArgument, "There is no picture.");
  if (CanStreamResize(operand.pixels->height, newHeight)) {
    auto resized = StreamResize(*operand.pixels, newWidth, newHeight, workers);
    if (!resized) return resized.error();
    operand.replacePixels(std::move(resized).value());
    return Status::Ok();
  }
  auto allocated = NewPixels(newWidth, newHeight);
  if (!allocated) return allocated.error();
  Bitmap32 resized = std::move(allocated).value();
  // A picture with transparency resamples premultiplied, on a path of its own; an opaque one
  // never reaches it.
  if (HasTransparency(*operand.pixels)) {
    PICT_TRY(ResizeWithAlpha(*operand.pixels, resized, workers));
  } else {
    PICT_TRY(ResizeStageByStage(*operand.pixels, resized, workers));
  }
  operand.replacePixels(std::move(resized));
  return Status::Ok();
}

}  // namespace pict
