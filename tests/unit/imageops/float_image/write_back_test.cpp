#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "imageops/float_image/write_back.h"
#include "imageops/float_image/yuv.h"

namespace pict {
namespace {

// A working image whose luminance is given per pixel (column, storage row) and whose
// chrominance is zero, so red and blue of a written-back pixel are its rounded luminance.
FloatImage GreyImage(int32_t w, int32_t h, const std::function<float(int32_t, int32_t)>& y) {
  FloatImage image = FloatImage::Allocate(w, h).value();
  for (int32_t r = 0; r < h; ++r)
    for (int32_t c = 0; c < w; ++c) image.at(c, r) = {y(c, r), 0.0f, 0.0f};
  FillBorder(image);
  return image;
}

// Red of target pixel (column, storage row).
uint32_t RedAt(const Bitmap32& b, int32_t column, int32_t storageRow) {
  return RedOf(b.pixels[static_cast<size_t>(storageRow) * b.width + column]);
}

Bitmap32 WriteBack(const FloatImage& source, int32_t w, int32_t h, unsigned workers = 1) {
  Bitmap32 out(w, h);
  EXPECT_TRUE(WriteBackFloatImage(source, out, workers).ok());
  return out;
}

TEST(WriteBackFloatImage, HalvingTakesTheMeanOfEachBlock) {
  const FloatImage source = GreyImage(8, 8, [](int32_t c, int32_t r) { return c * 4 + r * 32; });
  const Bitmap32 out = WriteBack(source, 4, 4);
  for (int32_t j = 0; j < 4; ++j)
    for (int32_t i = 0; i < 4; ++i)
      EXPECT_EQ(RedAt(out, i, j), static_cast<uint32_t>(8 * i + 64 * j + 18)) << i << ", " << j;
}

TEST(WriteBackFloatImage, PartialPixelsWeighByTheProductOfTheirFractions) {
  // 8 -> 3 covers 8/3 source pixels per axis: column and row 2 are shared by the first and the
  // second target pixel with the fractions 2/3 and 1/3. A single bright cell there spreads over
  // four targets with the weights 4/9, 2/9, 2/9, 1/9 of a footprint of 64/9.
  const FloatImage source =
      GreyImage(8, 8, [](int32_t c, int32_t r) { return c == 2 && r == 2 ? 640.0f : 0.0f; });
  const Bitmap32 out = WriteBack(source, 3, 3);
  const uint32_t expected[3][3] = {{40, 20, 0}, {20, 10, 0}, {0, 0, 0}};  // [row][column]
  for (int32_t j = 0; j < 3; ++j)
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(RedAt(out, i, j), expected[j][i]) << i << ", " << j;
}

TEST(WriteBackFloatImage, PartialLastRowIsTheRowAfterTheWholeRows) {
  // 10 x 10 -> 5 x 3: two whole columns per target; target row 0 has whole rows 0 to 2 and a
  // third of row 3, target row 1 two thirds of row 3. A footprint is 20/3 pixels.
  const FloatImage source =
      GreyImage(10, 10, [](int32_t, int32_t r) { return r == 3 ? 500.0f : 0.0f; });
  const Bitmap32 out = WriteBack(source, 5, 3);
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(RedAt(out, i, 0), 50u);
    EXPECT_EQ(RedAt(out, i, 1), 100u);
    EXPECT_EQ(RedAt(out, i, 2), 0u);
  }
}

TEST(WriteBackFloatImage, FootprintWeightsAddUpToItsArea) {
  // A uniform image stays uniform at any reduction, whatever the fractions.
  const std::pair<int32_t, int32_t> targets[] = {{1, 1}, {3, 3}, {7, 4}, {33, 17}, {32, 2}};
  const FloatImage source = GreyImage(33, 33, [](int32_t, int32_t) { return 200.25f; });
  for (auto [w, h] : targets) {
    const Bitmap32 out = WriteBack(source, w, h);
    for (uint32_t p : out.pixels) ASSERT_EQ(p, MakePixel(200, 200, 200)) << w << " x " << h;
  }
}

// The area average written out directly: every source pixel's overlap with the footprint in
// double precision, with no carried sums.
double ReferenceAverage(const FloatImage& s, int32_t w, int32_t h, int32_t i, int32_t j) {
  const double x0 = double(i) * s.width() / w, x1 = double(i + 1) * s.width() / w;
  const double y0 = double(j) * s.height() / h, y1 = double(j + 1) * s.height() / h;
  double sum = 0;
  for (int32_t r = int32_t(y0); r < s.height() && r < y1; ++r) {
    const double cover_r = std::min<double>(r + 1, y1) - std::max<double>(r, y0);
    for (int32_t c = int32_t(x0); c < s.width() && c < x1; ++c) {
      const double cover_c = std::min<double>(c + 1, x1) - std::max<double>(c, x0);
      sum += cover_r * cover_c * s.at(c, r).y;
    }
  }
  return sum / ((x1 - x0) * (y1 - y0));
}

TEST(WriteBackFloatImage, MatchesAPlainAreaAverageOnRandomImages) {
  std::mt19937 rng(11);
  const std::pair<int32_t, int32_t> cases[][2] = {
      {{33, 33}, {10, 7}}, {{17, 5}, {16, 5}}, {{9, 40}, {2, 39}}, {{64, 3}, {5, 1}}};
  for (const auto& c : cases) {
    const auto [ws, hs] = c[0];
    const auto [wd, hd] = c[1];
    const FloatImage source = GreyImage(ws, hs, [&](int32_t, int32_t) {
      return static_cast<float>(std::uniform_real_distribution<double>(0, 255)(rng));
    });
    const Bitmap32 out = WriteBack(source, wd, hd);
    for (int32_t j = 0; j < hd; ++j)
      for (int32_t i = 0; i < wd; ++i) {
        const double expected = ReferenceAverage(source, wd, hd, i, j);
        ASSERT_NEAR(RedAt(out, i, j), expected, 0.5 + 1e-3)
            << ws << "x" << hs << " -> " << wd << "x" << hd << " at " << i << ", " << j;
      }
  }
}

// At equal sizes each cell is converted on its own, in double where that settles the channels:
// the pixels are the extended-precision conversion's, also on ties, which round to even,
// on the edges of the channel range, and on the tiny chrominance of greys.
TEST(WriteBackFloatImage, ConvertsEachCellAsTheExtendedPrecisionConversionDoes) {
  const float awkward[] = {0.0f,  -0.0f,  100.5f,  101.5f, -0.5f,       254.5f,    255.5f,
                           1e-9f, -1e-9f, -130.0f, 300.0f, 0.49999997f, 127.50001f};
  std::mt19937 random(5);
  std::uniform_real_distribution<float> value(-140.0f, 280.0f);
  FloatImage image = FloatImage::Allocate(40, 30).value();
  for (int32_t r = 0; r < 30; ++r) {
    for (int32_t c = 0; c < 40; ++c) {
      auto pick = [&] { return random() % 2 == 0 ? value(random) : awkward[random() % 13]; };
      image.at(c, r) = {pick(), pick(), pick()};
    }
  }
  FillBorder(image);
  const Bitmap32 out = WriteBack(image, 40, 30, 3);
  for (int32_t r = 0; r < 30; ++r) {
    for (int32_t c = 0; c < 40; ++c) {
      const YuvCell& cell = image.at(c, r);
      const long double y = cell.y, u = cell.u, v = cell.v;
      ASSERT_EQ(out.pixels[static_cast<size_t>(r) * 40 + static_cast<size_t>(c)], YuvToRgb(y, u, v))
          << c << ", " << r;
    }
  }
}

// Sizes that divide exactly average whole blocks: each mean is the single-precision sum of the
// block, row by row, divided by its area in extended precision, and converted as the reference
// converts, also where the mean lands on a tie or the edge of the channel range.
TEST(WriteBackFloatImage, WholeBlocksAreTheExtendedPrecisionMeansOfTheirCells) {
  std::mt19937 random(8);
  std::uniform_real_distribution<float> value(-140.0f, 280.0f);
  // Blocks of these sum to a half or to the range's edges.
  const float awkward[] = {100.5f, 101.5f, 0.5f, 254.5f, 255.5f, -0.5f, 0.0f, 127.50001f};
  const std::pair<int32_t, int32_t> factors[] = {{2, 2}, {3, 1}, {1, 4}, {5, 3}};
  for (const auto& [fx, fy] : factors) {
    constexpr int32_t kTargetWidth = 9, kTargetHeight = 7;
    const int32_t w = kTargetWidth * fx, h = kTargetHeight * fy;
    FloatImage image = FloatImage::Allocate(w, h).value();
    for (int32_t r = 0; r < h; ++r) {
      for (int32_t c = 0; c < w; ++c) {
        auto pick = [&] { return random() % 2 == 0 ? value(random) : awkward[random() % 8]; };
        image.at(c, r) = {pick(), pick(), pick()};
      }
    }
    FillBorder(image);
    const Bitmap32 out = WriteBack(image, kTargetWidth, kTargetHeight, 2);
    const auto area = static_cast<long double>(fx * fy);
    for (int32_t j = 0; j < kTargetHeight; ++j) {
      for (int32_t i = 0; i < kTargetWidth; ++i) {
        float y = 0, u = 0, v = 0;
        for (int32_t r = j * fy; r < (j + 1) * fy; ++r) {
          for (int32_t c = i * fx; c < (i + 1) * fx; ++c) {
            y += image.at(c, r).y;
            u += image.at(c, r).u;
            v += image.at(c, r).v;
          }
        }
        ASSERT_EQ(out.pixels[static_cast<size_t>(j) * kTargetWidth + static_cast<size_t>(i)],
                  YuvToRgb(y / area, u / area, v / area))
            << fx << " x " << fy << " at " << i << ", " << j;
      }
    }
  }
}

TEST(WriteBackFloatImage, GivesTheSameResultOnAnyNumberOfThreads) {
  std::mt19937 rng(5);
  const FloatImage source = GreyImage(701, 499, [&](int32_t, int32_t) {
    return static_cast<float>(std::uniform_real_distribution<double>(-20, 280)(rng));
  });
  EXPECT_EQ(WriteBack(source, 333, 177, 1), WriteBack(source, 333, 177, 8));
  EXPECT_EQ(WriteBack(source, 701, 499, 1), WriteBack(source, 701, 499, 8));
}

TEST(WriteBackFloatImage, RefusesTargetsOutsideOneToTheSourceSize) {
  const FloatImage source = GreyImage(4, 4, [](int32_t, int32_t) { return 1.0f; });
  for (auto [w, h] : {std::pair{5, 4}, {4, 5}, {0, 4}}) {
    Bitmap32 out(w, h);
    EXPECT_FALSE(WriteBackFloatImage(source, out).ok()) << w << " x " << h;
  }
  Bitmap32 wrongBuffer(2, 2);
  wrongBuffer.pixels.resize(3);
  EXPECT_FALSE(WriteBackFloatImage(source, wrongBuffer).ok());
}

}  // namespace
}  // namespace pict
