#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "imageops/float_image/enlarge_float_image.h"
#include "imageops/float_image/lanczos3.h"

namespace pict {
namespace {

FloatImage RandomImage(int32_t w, int32_t h, uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> value(-100.0f, 300.0f);
  FloatImage image = FloatImage::Allocate(w, h).value();
  for (int32_t r = 0; r < h; ++r)
    for (int32_t c = 0; c < w; ++c) image.at(c, r) = {value(rng), value(rng), value(rng)};
  FillBorder(image);
  return image;
}

FloatImage Transposed(const FloatImage& s) {
  FloatImage t = FloatImage::Allocate(s.height(), s.width()).value();
  for (int32_t r = 0; r < s.height(); ++r)
    for (int32_t c = 0; c < s.width(); ++c) t.at(r, c) = s.at(c, r);
  FillBorder(t);
  return t;
}

bool SameCell(const YuvCell& a, const YuvCell& b) {
  return a.y == b.y && a.u == b.u && a.v == b.v;
}

double Kernel(double x) {
  if (x == 0) return 1;
  const double pi = std::acos(-1.0);
  return std::sin(pi * x) / (pi * x) * std::sin(pi * x / 3) / (pi * x / 3);
}

// Output p of an enlargement by n written out from its definition: it stands for source
// position (p + 0.5) / n - 0.5, clamped to the picture, and is a six-tap Lanczos-3
// interpolation there with the taps clamped to the edge samples.
double ExpectedLuminance(const FloatImage& s, int32_t row, int32_t p, int32_t n) {
  const double position = std::clamp((p + 0.5) / n - 0.5, 0.0, s.width() - 1.0);
  const int32_t i = static_cast<int32_t>(std::floor(position));
  const double t = position - i;
  if (t < 1e-12) return s.at(i, row).y;
  double sum = 0, weights = 0;
  for (int32_t j = 0; j < 6; ++j) {
    const double w = Kernel(t + 2 - j);
    sum += w * s.at(std::clamp(i - 2 + j, 0, s.width() - 1), row).y;
    weights += w;
  }
  return sum / weights;
}

TEST(EnlargeFloatImage, InterpolatesAtTheCentredPositionsAndCopiesTheEdges) {
  for (int32_t n : {2, 3, 4, 5}) {
    const FloatImage source = RandomImage(9, 2, static_cast<uint32_t>(n));
    const auto out = EnlargeFloatImage(source, Axis::Horizontal, n, 1);
    ASSERT_TRUE(out.ok());
    ASSERT_EQ(out->width(), 9 * n);
    ASSERT_EQ(out->height(), 2);
    for (int32_t row = 0; row < 2; ++row)
      for (int32_t p = 0; p < 9 * n; ++p)
        ASSERT_NEAR(out.value().at(p, row).y, ExpectedLuminance(source, row, p, n), 1e-3)
            << "factor " << n << ", output " << p;
  }
}

TEST(EnlargeFloatImage, OddFactorsCopyEverySampleExactly) {
  const FloatImage source = RandomImage(6, 3, 1);
  const auto out = EnlargeFloatImage(source, Axis::Horizontal, 3, 1);
  ASSERT_TRUE(out.ok());
  for (int32_t r = 0; r < 3; ++r) {
    for (int32_t i = 0; i < 6; ++i)
      EXPECT_TRUE(SameCell(out.value().at(3 * i + 1, r), source.at(i, r)));
    EXPECT_TRUE(SameCell(out.value().at(0, r), source.at(0, r)));
    EXPECT_TRUE(SameCell(out.value().at(17, r), source.at(5, r)));
  }
}

TEST(EnlargeFloatImage, OnePixelWideImageGivesCopiesOnly) {
  const FloatImage source = RandomImage(1, 2, 3);
  for (int32_t n : {2, 7}) {
    const auto out = EnlargeFloatImage(source, Axis::Horizontal, n, 1);
    ASSERT_TRUE(out.ok());
    for (int32_t r = 0; r < 2; ++r)
      for (int32_t p = 0; p < n; ++p) EXPECT_TRUE(SameCell(out.value().at(p, r), source.at(0, r)));
  }
}

TEST(EnlargeFloatImage, VerticalIsTheHorizontalOfTheTransposedImage) {
  // Both axes use the same arithmetic in the same order, so they agree bit for bit; this also
  // runs the vertical taps through the top and bottom border rows.
  for (int32_t n : {2, 3, 4}) {
    const FloatImage source = RandomImage(7, 11, static_cast<uint32_t>(10 + n));
    const auto vertical = EnlargeFloatImage(source, Axis::Vertical, n, 1);
    const auto horizontal = EnlargeFloatImage(Transposed(source), Axis::Horizontal, n, 1);
    ASSERT_TRUE(vertical.ok() && horizontal.ok());
    ASSERT_EQ(vertical->height(), 11 * n);
    for (int32_t r = 0; r < 11 * n; ++r)
      for (int32_t c = 0; c < 7; ++c)
        ASSERT_TRUE(SameCell(vertical.value().at(c, r), horizontal.value().at(r, c)))
            << "factor " << n << " at " << c << ", " << r;
  }
}

TEST(EnlargeFloatImage, GivesTheSameResultOnAnyNumberOfThreads) {
  const FloatImage source = RandomImage(300, 260, 9);
  for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    const auto one = EnlargeFloatImage(source, axis, 3, 1);
    const auto many = EnlargeFloatImage(source, axis, 3, 8);
    ASSERT_TRUE(one.ok() && many.ok());
    for (size_t i = 0; i < one->cellCount(); ++i)
      ASSERT_TRUE(SameCell(one.value().cellRow(0)[i], many.value().cellRow(0)[i])) << i;
  }
}

TEST(EnlargeFloatImage, RefusesFactorsBelowOne) {
  EXPECT_FALSE(EnlargeFloatImage(RandomImage(2, 2, 0), Axis::Vertical, 0).ok());
}

TEST(EnlargementPhases, UseTheOffsetsInsideOneInterval) {
  // n = 2: one phase at 1/4; n = 3: one at 1/3; n = 4: 1/8 and 3/8.
  EXPECT_EQ(EnlargementPhases(1).size(), 0u);
  ASSERT_EQ(EnlargementPhases(2).size(), 1u);
  EXPECT_EQ(EnlargementPhases(2)[0], Lanczos3Weights(0.25L));
  EXPECT_EQ(EnlargementPhases(3)[0], Lanczos3Weights(1.0L / 3));
  ASSERT_EQ(EnlargementPhases(4).size(), 2u);
  EXPECT_EQ(EnlargementPhases(4)[1], Lanczos3Weights(0.375L));
}

}  // namespace
}  // namespace pict
