/*
 * Turns an operand's picture by an angle given as decimal text. The angle is parsed and the
 * picture checked first, then the angle is split into whole quarter turns and a residual, which
 * size the canvas. One resampling pass applies both parts and writes a new bitmap, which replaces
 * the operand's pixels only once everything has succeeded.
 */
#include "imageops/rotate/rotate_by_angle.h"

#include <new>
#include <optional>
#include <string>
#include <utility>

#include "core/image_limits.h"
#include "core/translation.h"
#include "imageops/decimal_text.h"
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
                     Substitute(Tr("Message", "The turned picture would not fit: %1"),
                                {fits.error().message}));
  }
  const auto canvasWidth = static_cast<int32_t>(size.width);
  const auto canvasHeight = static_cast<int32_t>(size.height);

  // The canvas is measured before the quarter turns, so an odd count swaps the sides: a 100 x 60
  // canvas with one turn needs a 60 x 100 result. RotatePicture rejects a destination of any other
  // shape.
  const bool across = split.quarterTurns % 2 == 1;
  // The resample writes every pixel.
  Bitmap32 turned = Bitmap32::ForOverwrite(across ? canvasHeight : canvasWidth,
                                           across ? canvasWidth : canvasHeight);
  // The canvas must exceed the picture by at least two pixels each way, or this returns an error.
  PICT_TRY(RotatePicture(picture, canvasWidth, canvasHeight, split.residualRadians,
                         split.quarterTurns, fill, turned, workers));
  return turned;
}

}  // namespace

Status RotateByAngle(Operand& operand, const RotationSettings& settings, unsigned workers) {
  const std::optional<long double> degrees = ParseDecimal(settings.rotationAngleText);
  if (!degrees) {
    return MakeError(ErrorCode::InvalidArgument,
                     Substitute(Tr("Message", "\"%1\" is not an angle in degrees."),
                                {settings.rotationAngleText}));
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
    // `picture` refers to the operand's own pixels, so they are replaced only after the resampling
    // has finished reading them.
    operand.replacePixels(std::move(turned.value()));
  } catch (const std::bad_alloc&) {
    return MakeError(ErrorCode::TooLarge,
                     Tr("Message", "There is not enough memory to rotate the picture."));
  }
  return Status::Ok();
}

}  // namespace pict
