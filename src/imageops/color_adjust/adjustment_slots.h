#pragma once
// The eight adjustments in the order of the dialog's controls, and the texts that carry their
// values. The texts are the only state of an adjustment: each is read with ParseDecimal.

#include <array>
#include <string>

namespace pict {

enum AdjustmentSlot : int {
  kBrightnessSlot,
  kRedSlot,
  kGreenSlot,
  kBlueSlot,
  kContrastSlot,
  kSaturationSlot,
  kHueSlot,
  kGammaSlot,
  kAdjustmentCount,
};

using AdjustmentTexts = std::array<std::string, kAdjustmentCount>;

// The texts of a neutral dialog: every adjustment is skipped.
inline AdjustmentTexts NeutralAdjustmentTexts() {
  return {"0.5", "0.5", "0.5", "0.5", "0.5", "0.5", "0.0", "1.0"};
}

}  // namespace pict
