/*
 * Checks how ScaleQuantTable turns a base entry K into the entry for a quality, first at the fixed
 * points of the scale and then by single worked values.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "formats/jpeg/jpeg_tables.h"

namespace pict::jpeg {
namespace {

// Quality 0 pushes each entry to 255, the largest a byte holds, and 100 brings it down to 1, the
// finest step; at 50 the base comes back unchanged.
TEST(ScaleQuantTable, EndsAndMiddleOfTheQualityScale) {
  for (const QuantTable* base : {&kAnnexKLuminance, &kAnnexKChrominance}) {
    const QuantTable best = ScaleQuantTable(*base, 100);
    const QuantTable worst = ScaleQuantTable(*base, 0);
    EXPECT_TRUE(std::all_of(best.begin(), best.end(), [](uint8_t e) { return e == 1; }));
    EXPECT_TRUE(std::all_of(worst.begin(), worst.end(), [](uint8_t e) { return e == 255; }));
    EXPECT_EQ(ScaleQuantTable(*base, 50), *base);
  }
}

TEST(ScaleQuantTable, RoundsTheHundredthsHalfUp) {
  struct Case {
    const QuantTable* base;
    int quality, position, expected;
  };
  // p is (K - 1) x (200 - 2 x quality) from 50 up and (255 - K) x (100 - 2 x quality) below; 49
  // and 51 sit on either side of that switch.
  const Case cases[] = {
      {&kAnnexKLuminance, 90, 0, 4},      // K 16: p = 15 x 20 = 300, 1 + 3
      {&kAnnexKChrominance, 90, 63, 21},  // K 99: p = 98 x 20 = 1960, 1 + 19 + 1 (60 >= 50)
      {&kAnnexKLuminance, 90, 1, 3},      // K 11: p = 200, 1 + 2
      {&kAnnexKLuminance, 75, 0, 9},      // K 16: p = 15 x 50 = 750, 1 + 7 + 1
      {&kAnnexKLuminance, 25, 0, 136},    // K 16: p = 239 x 50 = 11950, 16 + 119 + 1
      {&kAnnexKLuminance, 49, 0, 21},     // K 16: p = 239 x 2 = 478, 16 + 4 + 1
      {&kAnnexKLuminance, 51, 63, 97},    // K 99: p = 98 x 98 = 9604, 1 + 96
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScaleQuantTable(*c.base, c.quality)[c.position], c.expected)
        << "quality " << c.quality << " position " << c.position;
}

}  // namespace
}  // namespace pict::jpeg
