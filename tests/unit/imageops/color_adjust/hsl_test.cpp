/*
 * Checks the conversion between pixels and hue, saturation and lightness in both directions. An
 * exhaustive round trip shows that no colour is lost, a table pins the intermediate values, and
 * the last test feeds in lightnesses that fall halfway between two levels.
 */
#include "imageops/color_adjust/hsl.h"

#include <gtest/gtest.h>

namespace pict {
namespace {

TEST(Hsl, EveryColourComesBackExactly) {
  int failures = 0;
  for (uint32_t p = 0; p <= kColorMask && failures < 10; ++p)
    if (HslToRgb(RgbToHsl(p)) != p) {
      ADD_FAILURE() << std::hex << p << " came back as " << HslToRgb(RgbToHsl(p));
      ++failures;
    }
}

struct HslCase {
  uint32_t pixel;
  long double h, s, l;
};

class HslValues : public ::testing::TestWithParam<HslCase> {};

// The comparison is exact, without a tolerance, so the table spells out quotients such as 255.0L /
// 510; a shortened decimal would differ in the last bits.
TEST_P(HslValues, MatchTheModel) {
  const auto& c = GetParam();
  const Hsl hsl = RgbToHsl(c.pixel);
  EXPECT_EQ(hsl.h, c.h) << std::hex << c.pixel;
  EXPECT_EQ(hsl.s, c.s) << std::hex << c.pixel;
  EXPECT_EQ(hsl.l, c.l) << std::hex << c.pixel;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HslValues,
    ::testing::Values(HslCase{0x00FF0000, 0, 1, 255.0L / 510},  // red
                      HslCase{0x0000FF00, 2.0L / 6, 1, 255.0L / 510},
                      HslCase{0x000000FF, 4.0L / 6, 1, 255.0L / 510},
                      // Greys have the hue of blue and no saturation.
                      HslCase{0x00808080, 2.0L / 3, 0, 256.0L / 510},
                      // Dark: S = d / (max + min); light: S = d / (510 - max - min).
                      HslCase{0x00402010, (16.0L / 48) / 6, 48.0L / 80, 80.0L / 510},
                      HslCase{0x00F0E0C0, (static_cast<long double>(0xE0 - 0xC0) / 48) / 6,
                              48.0L / (510 - 0xF0 - 0xC0), static_cast<long double>(0x1B0) / 510},
                      // Red tying with blue takes blue's formula.
                      HslCase{0x00FF00FF, 5.0L / 6, 1, 255.0L / 510},
                      // A negative hue wraps round.
                      HslCase{0x00FF0080, (-128.0L / 255) / 6 + 1, 1, 255.0L / 510}));

// A grey's level is 255 times its lightness, so an odd numerator over 510 is a tie. Two cases are
// needed: rounding half up would turn the first into 51, and rounding half down would turn the
// second into 51.
TEST(Hsl, GreysAreRoundedHalfToEven) {
  EXPECT_EQ(HslToRgb({0, 0, 101.0L / 510}), 0x00323232u);  // 50.5 -> 50
  EXPECT_EQ(HslToRgb({0, 0, 103.0L / 510}), 0x00343434u);  // 51.5 -> 52
}

}  // namespace
}  // namespace pict
