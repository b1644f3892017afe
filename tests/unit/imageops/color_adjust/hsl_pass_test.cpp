#include "imageops/color_adjust/hsl_pass.h"

#include <gtest/gtest.h>

#include <functional>

#include "imageops/color_adjust/hsl.h"

namespace pict {
namespace {

struct PassCase {
  const char* what;
  HslPass pass;
  std::function<void(Hsl&)> change;  // the rule applied in the colour model
};

// The table-driven passes against the plain conversion, over a dense sweep of all colours.
TEST(HslPass, MatchesConvertingEachPixel) {
  auto saturation = [](long double k) {
    return [k](Hsl& c) { c.s = k < 1 ? c.s * k : c.s == 0 ? 0 : c.s + (1 - c.s) * (k - 1); };
  };
  auto hue = [](long double shift) {
    return [shift](Hsl& c) {
      c.h += shift;
      if (c.h >= 1) c.h -= 1;
    };
  };
  const PassCase cases[] = {
      {"desaturate fully", HslPass::Saturation(0), saturation(0)},
      {"desaturate", HslPass::Saturation(0.6L), saturation(0.6L)},
      {"saturate", HslPass::Saturation(1.8L), saturation(1.8L)},
      {"hue", HslPass::HueShift(0.61L), hue(0.61L)},
  };
  for (const auto& c : cases) {
    int failures = 0;
    for (uint32_t p = 0; p <= kColorMask && failures < 5; p += 7) {
      Hsl hsl = RgbToHsl(p);
      c.change(hsl);
      if (c.pass.apply(p) != HslToRgb(hsl)) {
        ADD_FAILURE() << c.what << ": " << std::hex << p;
        ++failures;
      }
    }
  }
}

}  // namespace
}  // namespace pict
