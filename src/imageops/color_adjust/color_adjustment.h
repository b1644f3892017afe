#pragma once
// The live preview of the colour-adjustment dialog: the eight adjustments applied to a fresh
// copy of the operand, in the order Brightness, Red, Green, Blue, Contrast, Gamma, Saturation,
// Hue. An adjustment at its neutral value (k = 1, gamma 1, hue 0, compared exactly) is skipped,
// and so is one whose text is not a decimal number.

#include "core/bitmap32.h"
#include "core/operand.h"
#include "imageops/color_adjust/adjustment_slots.h"

namespace pict {

// Applies the adjustments to `image` in place, its rows split among up to `threadCount` threads
// (0: up to eight) as the picture's size deserves and the machine offers; the result does not
// depend on the split. Levels, contrast and gamma keep the top byte; saturation and hue
// clear it.
void ApplyColorAdjustments(Bitmap32& image, const AdjustmentTexts& texts, unsigned threadCount = 0);

// Copies the operand's `pixels` into its `displayPixels` and adjusts the copy.
void PreviewColorAdjustment(Operand& operand, const AdjustmentTexts& texts);

}  // namespace pict
