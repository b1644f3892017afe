#include "imageops/color_adjust/hsl_pass.h"

namespace pict {

using namespace hsl_math;

// Every (maximum, minimum) pair with the saturation changed by factor k (1: unchanged).
HslPass::PairTable HslPass::BuildPairTable(long double k) {
  PairTable table(PairIndex(255, 255) + 1);
  for (int max = 0; max < 256; ++max)
    for (int min = 0; min <= max; ++min) {
      const long double l = Lightness(max, min);
      long double s = max == min ? 0 : hsl_math::Saturation(max, min, l);
      if (k < 1) {
        s *= k;
      } else if (k > 1 && s != 0) {
        s += (1 - s) * (k - 1);
      }
      auto& entry = table[PairIndex(max, min)];
      entry.isGrey = s == 0;
      if (entry.isGrey) {
        entry.grey = GreyFromLightness(l);
      } else {
        entry.bounds = ChannelBounds(s, l);
      }
    }
  return table;
}

HslPass HslPass::Saturation(long double k) {
  HslPass pass;
  pass.pairs_ = std::make_shared<const PairTable>(BuildPairTable(k));
  return pass;
}

HslPass HslPass::HueShift(long double shift) {
  // Shifting the hue changes neither saturation nor lightness: one table serves every shift.
  static const auto unchanged = std::make_shared<const PairTable>(BuildPairTable(1));
  HslPass pass;
  pass.pairs_ = unchanged;
  pass.shiftsHue_ = true;
  pass.hueShift_ = shift;
  return pass;
}

}  // namespace pict
