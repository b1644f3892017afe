/*
 * Turns a bitmap by whole quarter circles, without resampling.
 */
#include "imageops/rotate/quarter_turns.h"

#include <utility>

#include "imageops/transforms/flips.h"
#include "imageops/transforms/quarter_turn.h"

namespace pict {

Bitmap32 TurnByQuarters(Bitmap32&& image, int32_t quarterTurns) {
  Bitmap32 result = (quarterTurns % 2 == 1) ? QuarterTurnClockwise(image) : std::move(image);
  // For three turns the image has already been turned once, and the flips add the other two.
  if (quarterTurns >= 2) {
    FlipHorizontal(result);
    FlipVertical(result);
  }
  return result;
}

}  // namespace pict
