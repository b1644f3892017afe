#include "imageops/rotate/rotate_by_angle.h"

#include <new>
#include <optional>
#include <string>
#include <utility>

#include "core/image_limits.h"
#include "imageops/decimal_text.h"
#include "imageops/float_image/float_image.h"
#include "imageops/rotate/padded_canvas.h"
#include "imageops/rotate/quarter_turns.h"
#include "imageops/rotate/rotate_float_image.h"
#include "imageops/rotate/rotated_canvas_size.h"
#include "imageops/rotate/split_rotation_angle.h"

namespace pict {
namespace {

Result<Bitmap32> Rotate(const Bitmap32& picture, long double degrees, PixelWord fill,
                        unsigned workers) {
  const RotationSplit split = SplitRotationAngle(degrees);
  const CanvasSize size = RotatedCanvasSize(picture.width, picture.height, split);
  if (Status fits = CheckImageSize(size.width, size.height); !fits.ok()) {
    return MakeError(fits.error().code,
                     "The turned picture would not fit: " + fits.error().message);
  }
  const auto canvasWidth = static_cast<int32_t>(size.width);
  const auto canvasHeight = static_cast<int32_t>(size.height);

  Bitmap32 canvas =
      PlaceOnCanvas(picture, canvasWidth, canvasHeight, (canvasWidth - picture.width) / 2,
                    (canvasHeight - picture.height) / 2, fill, workers);
  {
    Result<FloatImage> source = BuildFloatImage(canvas, workers);
    PICT_TRY(source);
    PICT_TRY(RotateFloatImage(source.value(), picture.width, picture.height, split.residualRadians,
                              fill, canvas, workers));
  }  // the float image goes before the quarter turn makes its copy
  return TurnByQuarters(std::move(canvas), split.quarterTurns);
}

}  // namespace

Status RotateByAngle(Operand& operand, const RotationSettings& settings, unsigned workers) {
  const std::optional<long double> degrees = ParseDecimal(settings.rotationAngleText);
  if (!degrees) {
    return MakeError(ErrorCode::InvalidArgument,
                     "\"" + settings.rotationAngleText + "\" is not an angle in degrees.");
  }
  const Bitmap32& picture = *operand.pixels;
  PICT_TRY(CheckImageSize(picture.width, picture.height));
  if (picture.pixelCount() !=
      static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height)) {
    return MakeError(ErrorCode::InvalidArgument, "The picture's pixels do not match its size.");
  }
  const PixelWord fill = settings.useTopLeftColor ? picture.at(0, 0) : settings.rotationBackground;
  try {
    Result<Bitmap32> turned = Rotate(picture, *degrees, fill, workers);
    PICT_TRY(turned);
    operand.replacePixels(std::move(turned.value()));
  } catch (const std::bad_alloc&) {
    return MakeError(ErrorCode::TooLarge, "There is not enough memory to rotate the picture.");
  }
  return Status::Ok();
}

}  // namespace pict
