#pragma once
// The exact part of a rotation: whole clockwise quarter turns done by moving pixels.

#include <cstdint>

#include "core/bitmap32.h"

namespace pict {

// `image` turned clockwise by `quarterTurns` (0 to 3) quarter circles: one turn into a new
// buffer, the half turn in place as a horizontal and a vertical flip, three as one turn and the
// half turn.
Bitmap32 TurnByQuarters(Bitmap32&& image, int32_t quarterTurns);

}  // namespace pict
