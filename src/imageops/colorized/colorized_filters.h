#pragma once
// Edge detection and emboss on the luminance alone: the chrominance stays as it was, so edges
// and relief appear in the picture's own colours.

#include "core/operand.h"
#include "core/parallel.h"
#include "core/result.h"
#include "imageops/float_image/float_image.h"

namespace pict {

enum class ColorizedFilter { EdgeDetection, Emboss };

// Both filters rewrite the Y of every interior cell from the cell itself, its right neighbour,
// the cell above (the next storage row) and the one above-right, always as built: at the right
// column and the top row those neighbours are the border copies of the edge pixels. The border
// keeps the built values afterwards.

// Roberts cross: Y = sqrt(a^2 + b^2) with a = Y(x, y) - Y(x + 1, y + 1) and
// b = Y(x + 1, y) - Y(x, y + 1), unclamped.
void EdgeColorized(FloatImage& image, unsigned workers = WorkerCount());

// Y = Y(x + 1, y + 1) - Y(x, y) + 128, clamped to 0 .. 255.
void EmbossColorized(FloatImage& image, unsigned workers = WorkerCount());

// Runs `filter` on the operand's pixels in place; the size stays. Fails for an operand without
// usable pixels, leaving it untouched.
Status ApplyColorizedFilter(Operand& operand, ColorizedFilter filter,
                            unsigned workers = WorkerCount());

}  // namespace pict
