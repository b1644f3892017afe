#pragma once
// Turns by quarter circles: the pixel routine, and the three turns as they act on an operand.

#include "core/bitmap32.h"
#include "core/operand.h"

namespace pict {

// The picture turned clockwise by 90 degrees: a height x width result whose pixel (x', y') is
// source pixel (y', height - 1 - x'), so the top-left pixel ends at the top-right.
Bitmap32 QuarterTurnClockwise(const Bitmap32& source);

enum class QuarterTurn { Rotate90, Rotate180, Rotate270 };  // clockwise on screen

// A turn of the operand. 180 flips `pixels` both ways. 90 and 270 read `displayPixels`, which show
// the same picture as `pixels` except over a selection pasted transparently, where they show the
// composite: for such a selection (`transparentPaste`) the raw pixels are first copied over the
// display. The turned picture replaces `pixels` with width and height exchanged in the operand and
// its header; 270 then flips it both ways. The caller finishes a resized operand afterwards.
void ApplyQuarterTurn(Operand& operand, QuarterTurn turn, bool transparentPaste);

}  // namespace pict
