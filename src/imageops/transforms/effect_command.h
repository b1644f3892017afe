#pragma once
// The special effects, flips and colour switches on an operand: every operation that keeps the
// size and reads nothing but the pixels.

#include "core/operand.h"

namespace pict {

enum class Effect {
  EdgeDetection,
  Emboss,
  GreyscaleAverage,
  GreyscaleLuma,
  Negative,
  FlipHorizontal,
  FlipVertical,
  SwitchToRbg,
  SwitchToGrb,
  SwitchToGbr,
  SwitchToBgr,
  SwitchToBrg,
};

// Applies `effect` to the operand's `pixels` in place. The caller finishes the operand in place
// afterwards.
void ApplyEffect(Operand& operand, Effect effect);

}  // namespace pict
