/*
 * Checks how a bitmap becomes a working image of YUV cells, and that writing that image back at
 * the same size restores the bitmap. The cells keep the bitmap's storage order and are surrounded
 * by a border two cells wide that repeats the nearest edge pixel. Cells are compared exactly with
 * RgbToYuv of the pixel they stand for.
 */
#include <gtest/gtest.h>

#include <random>

#include "imageops/float_image/float_image.h"
#include "imageops/float_image/write_back.h"
#include "imageops/float_image/yuv.h"

namespace pict {
namespace {

bool SameCell(const YuvCell& a, const YuvCell& b) {
  return a.y == b.y && a.u == b.u && a.v == b.v;
}

Bitmap32 RandomBitmap(int32_t w, int32_t h, uint32_t seed) {
  std::mt19937 rng(seed);
  Bitmap32 b(w, h);
  // Only colour bits are kept, since the round trip below compares whole words and the conversion
  // back leaves the top byte zero.
  for (auto& p : b.pixels) p = rng() & kColorMask;
  return b;
}

TEST(BuildFloatImage, OnePixelFillsAFiveByFiveBlock) {
  const auto image = BuildFloatImage(Bitmap32(1, 1, MakePixel(10, 200, 30)), 1);
  ASSERT_TRUE(image.ok());
  // One pixel plus two border cells on each side gives 5 x 5 cells.
  ASSERT_EQ(image->cellCount(), 25u);
  const YuvCell expected = RgbToYuv(MakePixel(10, 200, 30));
  for (int32_t r = 0; r < 5; ++r)
    for (int32_t c = 0; c < 5; ++c) EXPECT_TRUE(SameCell(image->cell(c, r), expected)) << c << r;
}

TEST(BuildFloatImage, KeepsStorageOrderAndRepeatsTheEdges) {
  const Bitmap32 source = RandomBitmap(5, 3, 7);
  const auto built = BuildFloatImage(source, 1);
  ASSERT_TRUE(built.ok());
  const FloatImage& image = built.value();
  ASSERT_EQ(image.stride(), 9);
  // Cell (x + 2, y + 2) holds word y * width + x: the bottom row of the picture comes first.
  auto expected = [&](int32_t column, int32_t r) {
    // Border columns fall back on the edge: column 0 gives -2 and so x = 0, column 8 gives 6 and
    // so x = 4.
    const int32_t x = std::clamp(column - 2, 0, 4);
    const int32_t y = std::clamp(r - 2, 0, 2);
    return RgbToYuv(source.pixels[static_cast<size_t>(y) * 5 + x]);
  };
  for (int32_t r = 0; r < 7; ++r)
    for (int32_t c = 0; c < 9; ++c)
      EXPECT_TRUE(SameCell(image.cell(c, r), expected(c, r))) << "cell " << c << ", " << r;
  // The image counts rows in storage order, the bitmap's accessor from the top, so row 2 of 3 is
  // the top row.
  EXPECT_TRUE(SameCell(image.at(0, 2), RgbToYuv(source.at(0, 0))));  // top-left pixel
}

TEST(BuildFloatImage, RejectsBitmapsWithoutPixelsOrOfTheWrongSize) {
  Bitmap32 broken(4, 4);
  broken.pixels.pop_back();
  EXPECT_FALSE(BuildFloatImage(broken, 1).ok());
  EXPECT_FALSE(BuildFloatImage(Bitmap32(), 1).ok());
}

TEST(BuildFloatImage, RoundTripsAtAwkwardSizes) {
  // Single rows and columns, and odd sizes shared among four workers.
  const std::pair<int32_t, int32_t> sizes[] = {{1, 1}, {33, 1}, {1, 33}, {7, 5}, {33, 33}};
  for (auto [w, h] : sizes) {
    const Bitmap32 source = RandomBitmap(w, h, static_cast<uint32_t>(w * 100 + h));
    const auto image = BuildFloatImage(source, 4);
    ASSERT_TRUE(image.ok());
    Bitmap32 back(w, h);
    ASSERT_TRUE(WriteBackFloatImage(image.value(), back, 4).ok());
    EXPECT_EQ(back, source) << w << " x " << h;
  }
}

}  // namespace
}  // namespace pict
