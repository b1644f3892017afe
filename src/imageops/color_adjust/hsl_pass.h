#pragma once
// The saturation and hue adjustments over whole pixels. Lightness, saturation and the channel
// bounds of a colour depend only on its largest and smallest channel, so a pass looks them up
// in a table over those pairs and computes only the hue per pixel; the result is exactly
// RgbToHsl, the change, then HslToRgb.

#include <cstdint>
#include <memory>
#include <vector>

#include "imageops/color_adjust/hsl_math.h"

namespace pict {

class HslPass {
 public:
  // S becomes S k below k = 1, and S + (1 - S)(k - 1) above it where S is not 0.
  static HslPass Saturation(long double k);
  // H becomes H + shift, less 1 when that reaches 1.
  static HslPass HueShift(long double shift);

  // The adjusted pixel, with the top byte 0.
  uint32_t apply(uint32_t pixel) const {
    using namespace hsl_math;
    const int r = static_cast<int>(RedOf(pixel));
    const int g = static_cast<int>(GreenOf(pixel));
    const int b = static_cast<int>(BlueOf(pixel));
    const Extremes e = FindExtremes(r, g, b);
    const PairEntry& entry = (*pairs_)[PairIndex(e.max, e.min)];
    if (entry.isGrey) return entry.grey;
    long double h = Hue(e, r, g, b);
    if (shiftsHue_) {
      h += hueShift_;
      if (h >= 1) h -= 1;
    }
    return PixelFromHue(h, entry.bounds);
  }

 private:
  // What the table holds for one (maximum, minimum) pair after the change.
  struct PairEntry {
    hsl_math::Bounds bounds;
    uint32_t grey = 0;  // the pixel when the saturation is 0
    bool isGrey = false;
  };
  using PairTable = std::vector<PairEntry>;

  static size_t PairIndex(int max, int min) {
    return static_cast<size_t>(max * (max + 1) / 2 + min);
  }
  static PairTable BuildPairTable(long double saturationFactor);

  std::shared_ptr<const PairTable> pairs_;
  bool shiftsHue_ = false;
  long double hueShift_ = 0;
};

}  // namespace pict
