#pragma once
// The custom rotation: the operand turned by any angle on a canvas grown to hold it, the
// uncovered corners filled with the background colour or the picture's top-left pixel.

#include "core/operand.h"
#include "core/parallel.h"
#include "core/result.h"
#include "imageops/rotate/rotation_settings.h"

namespace pict {

// Turns the operand clockwise on screen by the angle of `settings` and installs the result
// with Operand::replacePixels; the caller then finishes the resized operand. Fails, leaving the
// operand untouched, when the angle text is not a number, when the grown canvas would exceed
// the size limits, or when memory runs out.
Status RotateByAngle(Operand& operand, const RotationSettings& settings,
                     unsigned workers = WorkerCount());

}  // namespace pict
