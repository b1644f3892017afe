/*
 * Checks two steps of JPEG encoding apart from each other: the forward transform against a
 * reference computed from the definition, and the quantiser against values worked out by hand.
 * Coefficients are indexed as v * 8 + u in both.
 */
#include <gtest/gtest.h>

#include <random>

#include "formats/jpeg/forward_dct.h"
#include "jpeg_test_support.h"

namespace pict::jpeg {
namespace {

TEST(ForwardDct, MatchesTheDefinition) {
  std::mt19937 random(3);
  std::array<int32_t, kBlockSize> samples;
  std::array<float, kBlockSize> out;
  // Trial 0 is 127 throughout and trial 1 is -128; the others are noise between those limits.
  for (int trial = 0; trial < 200; ++trial) {
    // Full-range noise, and extremes at both ends.
    for (int32_t& s : samples)
      s = trial == 0 ? 127 : trial == 1 ? -128 : static_cast<int32_t>(random() % 256) - 128;
    ForwardDct(samples, out);
    for (int v = 0; v < 8; ++v)
      for (int u = 0; u < 8; ++u)
        ASSERT_NEAR(out[v * 8 + u], testing::DefinedDctCoefficient(samples, u, v), 2e-3)
            << "trial " << trial << " (u, v) = (" << u << ", " << v << ")";
  }
}

TEST(Quantise, RoundsTiesToEvenIntoZigZagOrder) {
  // Coefficients and table share the natural order and only `out` is in zig-zag order, so
  // coefficient 9 is divided by table[9] and lands in out[4].
  std::array<float, kBlockSize> coefficients{};
  QuantTable table;
  table.fill(1);
  coefficients[0] = 2.5f;    // tie: down to 2
  coefficients[1] = 3.5f;    // tie: up to 4 (zig-zag 1)
  coefficients[8] = -2.5f;   // tie: -2 (zig-zag 2)
  coefficients[16] = 2.51f;  // 3 (zig-zag 3)
  coefficients[63] = 30.0f;  // 30 / 12 = 2.5: 2 (zig-zag 63)
  table[63] = 12;
  coefficients[9] = -7.0f;  // -7 / 2 = -3.5: -4 (zig-zag 4)
  table[9] = 2;
  std::array<int16_t, kBlockSize> out;
  Quantise(coefficients, table, out);
  EXPECT_EQ(out[0], 2);
  EXPECT_EQ(out[1], 4);
  EXPECT_EQ(out[2], -2);
  EXPECT_EQ(out[3], 3);
  EXPECT_EQ(out[4], -4);
  EXPECT_EQ(out[63], 2);
  EXPECT_EQ(out[5], 0);
}

}  // namespace
}  // namespace pict::jpeg
