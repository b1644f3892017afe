#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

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

// The extended-precision sums as the kernel's definition gives them, one channel at a time.
YuvCell ReferenceSum(const YuvCell* const taps[6], const EnlargementKernel::Weights& w) {
  long double sums[3] = {0, 0, 0};
  for (int j = 0; j < 6; ++j) {
    const float channels[3] = {taps[j]->y, taps[j]->u, taps[j]->v};
    for (int k = 0; k < 3; ++k) {
      const long double term = w[static_cast<size_t>(j)] * channels[k];
      sums[k] = j == 0 ? term : sums[k] + term;
    }
  }
  return {static_cast<float>(sums[0]), static_cast<float>(sums[1]), static_cast<float>(sums[2])};
}

bool SameBits(const YuvCell& a, const YuvCell& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Cells where the double sums are hardest to vouch for: signed zeros, the tiny chrominance of
// greys next to strong colours, subnormals, values half a unit apart, and plain noise.
std::vector<YuvCell> AwkwardCells(uint32_t seed) {
  const float special[] = {0.0f,   -0.0f,  1e-9f,   -1e-9f, 255.0f,     -128.0f,
                           127.5f, 1e-40f, -3e-38f, 0.5f,   100.00001f, 99.99999f};
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> value(-130.0f, 260.0f);
  std::vector<YuvCell> cells;
  for (int i = 0; i < 400; ++i) {
    auto pick = [&] { return random() % 3 == 0 ? value(random) : special[random() % 12]; };
    cells.push_back({pick(), pick(), pick()});
  }
  for (int i = 0; i < 40; ++i) cells.push_back({0.0f, -0.0f, 0.0f});  // a run of black
  return cells;
}

// Makes each cell from the sixth on nearly cancel the five before it under `w`, so that the
// sum ending there is tiny against its terms: there the double sum rounds to another float
// than the extended one unless the bound sends it to the reference.
void MakeCancelling(std::vector<YuvCell>& cells, const EnlargementKernel::Weights& w) {
  for (size_t i = 5; i < cells.size(); i += 2) {
    float* last[3] = {&cells[i].y, &cells[i].u, &cells[i].v};
    for (int k = 0; k < 3; ++k) {
      long double partial = 0;
      for (size_t j = 0; j < 5; ++j) {
        const YuvCell& c = cells[i - 5 + j];
        partial += w[j] * (k == 0 ? c.y : k == 1 ? c.u : c.v);
      }
      *last[k] = static_cast<float>(-partial / w[5]);
    }
  }
}

// The double sums with their bound, and a bound so huge that every sum with a nonzero cell
// goes to the extended-precision path, both give the reference's cells bit for bit.
TEST(EnlargementKernel, DoubleSumsGiveTheExtendedPrecisionCells) {
  for (const double boundScale : {1.0, 1e300}) {
    for (const int32_t factor : {2, 3, 4, 7}) {
      SCOPED_TRACE(std::to_string(factor) + " with bounds times " + std::to_string(boundScale));
      const EnlargementKernel kernel(factor, boundScale);
      std::vector<YuvCell> row = AwkwardCells(static_cast<uint32_t>(factor));
      MakeCancelling(row, EnlargementPhases(factor)[0]);
      const auto length = static_cast<int32_t>(row.size()) - 4;  // two readable cells each side
      std::vector<YuvCell> out(static_cast<size_t>(length * factor));
      kernel.enlargeRow(row.data() + 2, length, out.data());
      for (int32_t p = 0; p < length * factor; ++p) {
        const EnlargementKernel::Source from = kernel.sourceOf(p, length);
        if (!from.weights) continue;
        const YuvCell* taps[6];
        for (int j = 0; j < 6; ++j) taps[j] = &row[static_cast<size_t>(from.sample + j)];
        ASSERT_TRUE(SameBits(out[static_cast<size_t>(p)], ReferenceSum(taps, from.weights->exact)))
            << p;
      }
      // Down the columns: six rows of awkward cells, each tap a different row.
      const auto width = static_cast<int32_t>(row.size());
      std::vector<std::vector<YuvCell>> rows;
      for (uint32_t j = 0; j < 6; ++j) rows.push_back(AwkwardCells(j + 10 * factor));
      // Every other column nearly cancels down its six rows.
      const EnlargementKernel::Weights first = EnlargementPhases(factor)[0];
      for (size_t x = 0; x < rows[0].size(); x += 2) {
        std::vector<YuvCell> down;
        for (const auto& r : rows) down.push_back(r[x]);
        MakeCancelling(down, first);
        rows[5][x] = down[5];
      }
      const YuvCell* taps[6];
      for (int j = 0; j < 6; ++j) taps[j] = rows[static_cast<size_t>(j)].data();
      const EnlargementKernel::Source from = kernel.sourceOf(factor / 2 + factor % 2, width);
      ASSERT_NE(from.weights, nullptr);
      std::vector<YuvCell> column(static_cast<size_t>(width));
      EnlargementKernel::interpolateRows(taps, width, *from.weights, column.data());
      for (int32_t x = 0; x < width; ++x) {
        const YuvCell* cellTaps[6];
        for (int j = 0; j < 6; ++j) cellTaps[j] = taps[j] + x;
        ASSERT_TRUE(
            SameBits(column[static_cast<size_t>(x)], ReferenceSum(cellTaps, from.weights->exact)))
            << x;
      }
    }
  }
}

}  // namespace
}  // namespace pict
