/*
 * Turns pictures by building a new bitmap for a clockwise quarter and by two in-place flips for a
 * half turn; three quarters are the one followed by the other.
 */
#include "imageops/transforms/quarter_turn.h"

#include "imageops/transforms/flips.h"

namespace pict {

Bitmap32 QuarterTurnClockwise(const Bitmap32& source) {
  const int32_t w = source.width;
  const int32_t h = source.height;
  Bitmap32 turned = Bitmap32::ForOverwrite(h, w);
  for (int32_t y = 0; y < h; ++y) {
    const auto row = source.row(y);
    // With a source 3 wide and 2 high, (0, 0) lands at (1, 0) and (2, 1) at (0, 2).
    for (int32_t x = 0; x < w; ++x) turned.at(h - 1 - y, x) = row[static_cast<size_t>(x)];
  }
  return turned;
}

void ApplyQuarterTurn(Operand& operand, QuarterTurn turn, bool transparentPaste) {
  if (turn == QuarterTurn::Rotate180) {
    FlipHorizontal(*operand.pixels);
    FlipVertical(*operand.pixels);
    return;
  }
  // Must precede the turn, which reads displayPixels.
  if (operand.isSelection && transparentPaste) *operand.displayPixels = *operand.pixels;
  operand.replacePixels(QuarterTurnClockwise(*operand.displayPixels));
  if (turn == QuarterTurn::Rotate270) {
    FlipHorizontal(*operand.pixels);
    FlipVertical(*operand.pixels);
  }
}

}  // namespace pict
