/*
 * Compares the six interpolation weights for an offset t with the Lanczos-3 formula, first in
 * double and then more tightly in long double. The expected weights are raw kernel values divided
 * by their sum, as the weights under test must add up to one. Separate tests cover the mirror
 * symmetry and the offsets for which the formula gives no usable number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "imageops/float_image/lanczos3.h"

namespace pict {
namespace {

// The kernel written out independently in double precision.
double Kernel(double x) {
  // The formula would be 0 / 0 here; its limit is 1.
  if (x == 0) return 1;
  const double pi = std::acos(-1.0);
  return std::sin(pi * x) / (pi * x) * std::sin(pi * x / 3) / (pi * x / 3);
}

TEST(Lanczos3Weights, MatchTheNormalisedKernel) {
  for (double t : {0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.9, -0.3}) {
    // The taps stand at -2 to 3, so t = 0.25 has the distances 2.25, 1.25, 0.25, 0.75, 1.75 and
    // 2.75. For t = -0.3 the last distance is 3.3, and the kernel is not cut to zero there.
    const double raw[6] = {Kernel(t + 2), Kernel(t + 1), Kernel(t),
                           Kernel(1 - t), Kernel(2 - t), Kernel(3 - t)};
    const double sum = raw[0] + raw[1] + raw[2] + raw[3] + raw[4] + raw[5];
    const auto w = Lanczos3Weights(t);
    long double total = 0;
    for (int k = 0; k < 6; ++k) {
      EXPECT_NEAR(static_cast<double>(w[k]), raw[k] / sum, 1e-12) << "t " << t << " tap " << k;
      total += w[k];
    }
    EXPECT_NEAR(static_cast<double>(total), 1.0, 1e-15);
  }
}

// The kernel as written, in extended precision: twelve sines per weight set.
long double LiteralKernel(long double x) {
  if (x == 0) return 1;
  const long double pi = 3.141592653589793238462643383279502884L;
  return std::sin(pi * x) / (pi * x) * (std::sin(pi * x / 3) / (pi * x / 3));
}

TEST(Lanczos3Weights, AgreeWithTheLiteralKernelToExtendedPrecision) {
  for (int i = -2000; i < 10000; ++i) {
    // The small shift keeps t off zero, where the centre tap alone is expected.
    const long double t = i / 10000.0L + 1e-7L;
    const long double raw[6] = {LiteralKernel(t + 2), LiteralKernel(t + 1), LiteralKernel(t),
                                LiteralKernel(1 - t), LiteralKernel(2 - t), LiteralKernel(3 - t)};
    const long double sum = raw[0] + raw[1] + raw[2] + raw[3] + raw[4] + raw[5];
    const auto w = Lanczos3Weights(t);
    for (int k = 0; k < 6; ++k)
      ASSERT_NEAR(static_cast<double>(w[k] - raw[k] / sum), 0.0, 1e-17) << "t " << static_cast<double>(t);
  }
}

TEST(Lanczos3Weights, MirrorAroundTheMiddleOfTheInterval) {
  for (long double t : {0.125L, 0.25L, 0.4L}) {
    const auto a = Lanczos3Weights(t);
    const auto b = Lanczos3Weights(1.0L - t);
    // Tap 0 at t = 0.25 and tap 5 at t = 0.75 are both 2.25 away.
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(static_cast<double>(a[k] - b[5 - k]), 0.0, 1e-15);
  }
}

TEST(Lanczos3Weights, ZeroOffsetAndNonNumbersTakeTheCentreTapAlone) {
  const std::array<long double, 6> centre = {0, 0, 1, 0, 0, 0};
  // Exact equality: the outer weights must be true zeros, not the tiny remainders that sines of
  // multiples of pi leave.
  EXPECT_EQ(Lanczos3Weights(0.0L), centre);
  EXPECT_EQ(Lanczos3Weights(std::numeric_limits<long double>::quiet_NaN()), centre);
  EXPECT_EQ(Lanczos3Weights(std::numeric_limits<long double>::infinity()), centre);
}

}  // namespace
}  // namespace pict
