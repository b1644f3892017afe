/*
 * Checks how an angle in degrees splits into a quarter-turn count from 0 to 3 and a small residual
 * in radians. A table gives expected splits, and a slow loop is the exact model for random angles.
 * Angles too large for that loop, or not finite, get range or zero checks instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "imageops/rotate/split_rotation_angle.h"

namespace pict {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// `removed` counts the 90-degree steps modulo 4, and `quarterTurns` adds the extra turn and wraps
// again. For -30, the angle becomes 330, which is 3 steps and 60; 60 is at least 45, so a fourth
// step wraps the count to 0 and leaves 60 - 90 = -30.
struct SplitCase {
  long double degrees;
  int32_t removed;
  long double reduced;
  bool extraTurn;
  int32_t quarterTurns;
  long double residualDegrees;
};

class SplitRotationAngleTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitRotationAngleTest, SplitsIntoQuarterTurnsAndResidual) {
  const auto& c = GetParam();
  const RotationSplit s = SplitRotationAngle(c.degrees);
  EXPECT_EQ(s.removedQuarterTurns, c.removed);
  EXPECT_NEAR(static_cast<double>(s.reducedDegrees), static_cast<double>(c.reduced), 1e-12);
  EXPECT_EQ(s.extraTurn, c.extraTurn);
  EXPECT_EQ(s.quarterTurns, c.quarterTurns);
  EXPECT_NEAR(static_cast<double>(s.residualRadians),
              static_cast<double>(c.residualDegrees * kPi / 180), 1e-15);
  // The range is half-open: exactly 45 degrees takes the extra turn and becomes -45, so only the
  // lower bound can be reached.
  EXPECT_GE(s.residualRadians, -kPi / 4);
  EXPECT_LT(s.residualRadians, kPi / 4);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, SplitRotationAngleTest,
    ::testing::Values(SplitCase{0, 0, 0, false, 0, 0}, SplitCase{30, 0, 30, false, 0, 30},
                      SplitCase{44.9L, 0, 44.9L, false, 0, 44.9L},
                      SplitCase{45, 0, 45, true, 1, -45}, SplitCase{90, 1, 0, false, 1, 0},
                      SplitCase{-270, 1, 0, false, 1, 0}, SplitCase{-90, 3, 0, false, 3, 0},
                      SplitCase{270, 3, 0, false, 3, 0}, SplitCase{360, 0, 0, false, 0, 0},
                      SplitCase{-360, 0, 0, false, 0, 0}, SplitCase{130, 1, 40, false, 1, 40},
                      SplitCase{-30, 3, 60, true, 0, -30}, SplitCase{315, 3, 45, true, 0, -45},
                      SplitCase{750, 0, 30, false, 0, 30}, SplitCase{-1e9L, 0, 80, true, 1, -10}));

// The reduction as the text of the operation states it: whole turns added, quarter turns
// subtracted one at a time.
RotationSplit SplitByRepetition(long double theta) {
  while (theta < 0) theta += 360;
  int32_t k = 0;
  while (theta >= 90) {
    theta -= 90;
    ++k;
  }
  RotationSplit s;
  s.removedQuarterTurns = k % 4;
  s.reducedDegrees = theta;
  s.extraTurn = theta >= 45;
  s.quarterTurns = (k + (s.extraTurn ? 1 : 0)) % 4;
  // Grouping and order matter because the results are compared exactly: multiplying by kPi before
  // dividing, or subtracting 90 degrees before converting, could round differently.
  s.residualRadians = theta * (kPi / 180);
  if (s.extraTurn) s.residualRadians -= kPi / 2;
  return s;
}

TEST(SplitRotationAngle, MatchesRepeatedReductionBitForBit) {
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<long double> angles(-5000.0L, 5000.0L);
  for (int i = 0; i < 20000; ++i) {
    // The second half uses whole degrees, so exact multiples of 45 and 90, where the branches
    // switch, turn up too.
    const long double theta = i < 10000 ? angles(random) : std::nearbyint(angles(random));
    const RotationSplit fast = SplitRotationAngle(theta);
    const RotationSplit slow = SplitByRepetition(theta);
    ASSERT_EQ(fast.reducedDegrees, slow.reducedDegrees) << static_cast<double>(theta);
    ASSERT_EQ(fast.residualRadians, slow.residualRadians) << static_cast<double>(theta);
    ASSERT_EQ(fast.quarterTurns, slow.quarterTurns) << static_cast<double>(theta);
    ASSERT_EQ(fast.removedQuarterTurns, slow.removedQuarterTurns) << static_cast<double>(theta);
  }
}

TEST(SplitRotationAngle, HugeAndNonFiniteAnglesEndInRange) {
  // Far beyond the range where adding 360 or subtracting 90 still changes the value.
  for (long double theta : {1e30L, -1e30L, 1e4000L, -0.0L}) {
    const RotationSplit s = SplitRotationAngle(theta);
    EXPECT_GE(s.reducedDegrees, 0);
    EXPECT_LT(s.reducedDegrees, 90);
    EXPECT_GE(s.quarterTurns, 0);
    EXPECT_LT(s.quarterTurns, 4);
  }
  // NaN compares unequal to everything, so a NaN carried through to the reduced angle would fail
  // here.
  EXPECT_EQ(SplitRotationAngle(INFINITY).reducedDegrees, 0);
  EXPECT_EQ(SplitRotationAngle(NAN).quarterTurns, 0);
}

}  // namespace
}  // namespace pict
