/*
 * Checks the edge and emboss filters, which rewrite a picture's luminance and keep its
 * chrominance. The small fixtures call the filters directly on float images whose border copies
 * the outermost cells, so that edge pixels have neighbours too. The remaining tests go through
 * ApplyColorizedFilter and compare finished pixels, including the conversion to YUV and back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/bitmap_header.h"
#include "core/standalone_operand.h"
#include "imageops/colorized/colorized_filters.h"
#include "imageops/float_image/yuv.h"

namespace pict {
namespace {

using Picture = StandaloneOperand;

// Takes the bitmap by value, so a caller can filter the same source twice. A failed filter is
// recorded, but the function still returns the picture.
Bitmap32 Filtered(Bitmap32 b, ColorizedFilter filter) {
  Picture picture(std::move(b));
  EXPECT_TRUE(ApplyColorizedFilter(picture.operand, filter).ok());
  return picture.pixels;
}

// 2 x 2 luminances by (column, storage row): 10 20 in the bottom row, 40 80 above.
FloatImage SmallFixture() {
  FloatImage image = FloatImage::Allocate(2, 2).value();
  image.at(0, 0) = {10, 1, 2};
  image.at(1, 0) = {20, 3, 4};
  image.at(0, 1) = {40, 5, 6};
  image.at(1, 1) = {80, 7, 8};
  FillBorder(image);
  return image;
}

// The result is the length of two diagonal differences. At (0, 0) they are 80 - 10 = 70 (above
// right minus itself) and 40 - 20 = 20 (above minus right). All neighbours must be read before
// they are overwritten.
TEST(EdgeColorized, UsesTheRightAboveAndAboveRightNeighboursAsBuilt) {
  FloatImage image = SmallFixture();
  EdgeColorized(image, 1);
  EXPECT_FLOAT_EQ(image.at(0, 0).y, std::sqrt(70.0f * 70 + 20 * 20));
  EXPECT_FLOAT_EQ(image.at(1, 0).y, std::sqrt(60.0f * 60 + 60 * 60));  // right: border copy
  EXPECT_FLOAT_EQ(image.at(0, 1).y, std::sqrt(40.0f * 40 + 40 * 40));  // above: border copy
  EXPECT_EQ(image.at(1, 1).y, 0.0f);  // top-right: all neighbours are itself
  EXPECT_EQ(image.at(1, 1).u, 7.0f);
  EXPECT_EQ(image.at(1, 1).v, 8.0f);
}

// The new luminance is the cell above right minus the cell itself plus 128: 80 - 10 + 128 = 198 at
// (0, 0).
TEST(EmbossColorized, ComparesWithTheCellAboveRightAndClamps) {
  FloatImage image = SmallFixture();
  EmbossColorized(image, 1);
  EXPECT_EQ(image.at(0, 0).y, 198.0f);
  EXPECT_EQ(image.at(1, 0).y, 188.0f);  // right column: the pixel above only
  EXPECT_EQ(image.at(0, 1).y, 168.0f);  // top row: the right neighbour only
  EXPECT_EQ(image.at(1, 1).y, 128.0f);

  FloatImage extremes = FloatImage::Allocate(2, 1).value();
  extremes.at(0, 0) = {200, 0, 0};
  extremes.at(1, 0) = {0, 0, 0};
  FillBorder(extremes);
  EmbossColorized(extremes, 1);
  EXPECT_EQ(extremes.at(0, 0).y, 0.0f);  // 0 - 200 + 128 < 0
  EXPECT_EQ(extremes.at(1, 0).y, 128.0f);

  extremes.at(0, 0) = {0, 0, 0};
  extremes.at(1, 0) = {200, 0, 0};
  // The border must be refilled after the cells change: in a one-row image the cell above right is
  // a border copy.
  FillBorder(extremes);
  EmbossColorized(extremes, 1);
  EXPECT_EQ(extremes.at(0, 0).y, 255.0f);  // 328 is cut to 255
}

struct UniformCase {
  ColorizedFilter filter;
  PixelWord colour;
  PixelWord expected;
};

// Without differences the luminance becomes 0 for edges and 128 for emboss, and the chrominance is
// added to that. Red's adds 179 to red and takes 76 from green and blue: 128 + 179 is cut to 255,
// 128 - 76 leaves 52, and 0 - 76 is cut to 0.
TEST(ApplyColorizedFilter, UniformPicturesGiveTheKnownColours) {
  const UniformCase cases[] = {
      {ColorizedFilter::EdgeDetection, MakePixel(128, 128, 128), MakePixel(0, 0, 0)},
      {ColorizedFilter::Emboss, MakePixel(128, 128, 128), MakePixel(128, 128, 128)},
      {ColorizedFilter::EdgeDetection, MakePixel(255, 0, 0), MakePixel(179, 0, 0)},
      {ColorizedFilter::Emboss, MakePixel(255, 0, 0), MakePixel(255, 52, 52)},
  };
  for (const auto& c : cases) {
    for (auto [w, h] : {std::pair{1, 1}, {5, 3}}) {
      const Bitmap32 out = Filtered(Bitmap32(w, h, c.colour), c.filter);
      for (PixelWord p : out.pixels)
        ASSERT_EQ(p, c.expected) << static_cast<int>(c.filter) << " on " << std::hex << c.colour;
    }
  }
}

TEST(ApplyColorizedFilter, TopRightPixelKeepsOnlyItsChrominance) {
  std::mt19937 rng(3);
  Bitmap32 source(9, 4);
  for (auto& p : source.pixels) p = rng() & kColorMask;
  // Row 0 is the top row in a Bitmap32, whereas it is the bottom row in the float images above.
  const PixelWord corner = source.at(8, 0);
  const YuvCell c = RgbToYuv(corner);
  EXPECT_EQ(Filtered(source, ColorizedFilter::EdgeDetection).at(8, 0), YuvToRgb(0, c.u, c.v));
  EXPECT_EQ(Filtered(source, ColorizedFilter::Emboss).at(8, 0), YuvToRgb(128, c.u, c.v));
}

TEST(ApplyColorizedFilter, GivesTheSameResultOnAnyNumberOfThreads) {
  // Blocks of rows are filtered side by side; each block's last row must still see the next
  // block's first row as built.
  std::mt19937 rng(4);
  Bitmap32 source(500, 301);
  for (auto& p : source.pixels) p = rng() & kColorMask;
  for (ColorizedFilter filter : {ColorizedFilter::EdgeDetection, ColorizedFilter::Emboss}) {
    Picture one(source), many(source);
    // The single-threaded run serves as the reference for the other.
    ASSERT_TRUE(ApplyColorizedFilter(one.operand, filter, 1).ok());
    ASSERT_TRUE(ApplyColorizedFilter(many.operand, filter, 7).ok());
    EXPECT_EQ(one.pixels, many.pixels) << static_cast<int>(filter);
  }
}

}  // namespace
}  // namespace pict
