/*
 * Resizes small pictures in place through an operand and compares the outcome with values worked
 * out separately: block means, copied source pixels, a single colour, or the same resize composed
 * from its stages. A test wraps a seeded noise or one-colour bitmap in a Picture, calls
 * ResizeOperandTo on its operand, then reads the pixels, and in some tests the header and operand
 * size, back from that Picture. An axis that grows is enlarged by a whole factor first and then
 * reduced to the exact target, which is why the sizes mix exact multiples with sizes between them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "core/bitmap_header.h"
#include "core/standalone_operand.h"
#include "imageops/float_image/enlarge_float_image.h"
#include "imageops/float_image/float_image.h"
#include "imageops/float_image/write_back.h"
#include "imageops/resize/resize_operand.h"

namespace pict {
namespace {

using Picture = StandaloneOperand;

// The fixed seed makes a failure repeatable, and the mask leaves only the colour bits, so these
// pictures are opaque.
Bitmap32 RandomBitmap(int32_t w, int32_t h, uint32_t seed) {
  std::mt19937 rng(seed);
  Bitmap32 b(w, h);
  for (auto& p : b.pixels) p = rng() & kColorMask;
  return b;
}

// The channels become int before the subtraction so that a negative difference cannot wrap around.
// Alpha is not compared.
int ChannelDistance(PixelWord a, PixelWord b) {
  return std::max({std::abs(int(RedOf(a)) - int(RedOf(b))),
                   std::abs(int(GreenOf(a)) - int(GreenOf(b))),
                   std::abs(int(BlueOf(a)) - int(BlueOf(b)))});
}

// The factor is the target divided by the source, rounded up: 101 / 100 gives 2, and the 200
// samples are later reduced to 101. A target at or below the source gives 1, meaning no
// enlargement.
TEST(EnlargementFactor, IsTheSmallestWholeFactorThatReachesTheTarget) {
  EXPECT_EQ(EnlargementFactor(100, 200), 2);
  EXPECT_EQ(EnlargementFactor(100, 300), 3);
  EXPECT_EQ(EnlargementFactor(100, 101), 2);
  EXPECT_EQ(EnlargementFactor(100, 150), 2);
  EXPECT_EQ(EnlargementFactor(1, 7), 7);
  EXPECT_EQ(EnlargementFactor(100, 100), 1);
  EXPECT_EQ(EnlargementFactor(100, 60), 1);
}

TEST(ResizeOperandTo, CurrentSizeRewritesEveryPixelWithItsOwnValue) {
  Picture picture(RandomBitmap(33, 17, 1));
  // The resize replaces the picture's own pixels, so the copy has to be taken first.
  const Bitmap32 before = picture.pixels;
  ASSERT_TRUE(ResizeOperandTo(picture.operand, 33, 17).ok());
  EXPECT_EQ(picture.pixels, before);
  EXPECT_EQ(picture.operand.width(), 33);
  EXPECT_EQ(picture.operand.height(), 17);
}

TEST(ResizeOperandTo, HalvingGivesTheMeanOfEachBlock) {
  Picture picture(RandomBitmap(100, 100, 2));
  const Bitmap32 source = picture.pixels;
  ASSERT_TRUE(ResizeOperandTo(picture.operand, 50, 50).ok());
  ASSERT_EQ(picture.pixels.width, 50);
  for (int32_t y = 0; y < 50; ++y)
    for (int32_t x = 0; x < 50; ++x) {
      // The conversions are linear apart from rounding, so the mean of the YUV cells comes
      // back as the mean of the four pixels' channels, give or take one.
      uint32_t sum[3] = {0, 0, 0};
      for (int32_t dy = 0; dy < 2; ++dy)
        for (int32_t dx = 0; dx < 2; ++dx) {
          const PixelWord p = source.at(2 * x + dx, 2 * y + dy);
          sum[0] += RedOf(p), sum[1] += GreenOf(p), sum[2] += BlueOf(p);
        }
      // Adding 2 before dividing by 4 rounds to the nearest level, halves upwards: a sum of 5
      // gives 1, a sum of 6 gives 2.
      const PixelWord mean = MakePixel((sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4);
      ASSERT_LE(ChannelDistance(picture.pixels.at(x, y), mean), 1) << x << ", " << y;
    }
}

TEST(ResizeOperandTo, WholeFactorsKeepTheSourcePixelsOnTheirCentres) {
  // A factor of 3 copies every source column to output 3i + 1; a factor of 2 copies the edge
  // columns to the outer outputs. Rows are untouched when only the width grows.
  Picture triple(RandomBitmap(100, 100, 3));
  const Bitmap32 source = triple.pixels;
  ASSERT_TRUE(ResizeOperandTo(triple.operand, 300, 100).ok());
  for (int32_t y = 0; y < 100; ++y) {
    // Output p samples source position (p + 0.5) / 3 - 0.5, so p = 3x + 1 falls exactly on x.
    // Outputs 0 and 299 fall a third of a pixel outside the picture and are held at columns 0 and
    // 99.
    for (int32_t x = 0; x < 100; ++x) ASSERT_EQ(triple.pixels.at(3 * x + 1, y), source.at(x, y));
    EXPECT_EQ(triple.pixels.at(0, y), source.at(0, y));
    EXPECT_EQ(triple.pixels.at(299, y), source.at(99, y));
  }
  Picture twice(source);
  ASSERT_TRUE(ResizeOperandTo(twice.operand, 200, 100).ok());
  for (int32_t y = 0; y < 100; ++y) {
    // With a factor of 2 no output falls on a source centre; the outer two, at -0.25 and 99.25,
    // match the source only because positions are held inside the picture.
    EXPECT_EQ(twice.pixels.at(0, y), source.at(0, y));
    EXPECT_EQ(twice.pixels.at(199, y), source.at(99, y));
  }
}

TEST(ResizeOperandTo, UniformPicturesStayUniformAtAnySize) {
  // Enlargement weights are normalised and the averaging weights cover each footprint, so a
  // single colour survives enlargement, reduction and their mixtures unchanged.
  const PixelWord colour = MakePixel(200, 30, 90);
  // 250 x 250 enlarges to 300 x 300 and then reduces; 7 x 333 reduces the width while the height
  // goes through 400 rows; 33 x 99 only reduces.
  const std::pair<int32_t, int32_t> sizes[] = {{101, 100}, {150, 60},  {7, 333},
                                               {1, 1},     {250, 250}, {33, 99}};
  for (auto [w, h] : sizes) {
    Picture picture(Bitmap32(100, 100, colour));
    ASSERT_TRUE(ResizeOperandTo(picture.operand, w, h).ok());
    ASSERT_EQ(picture.pixels.width, w);
    ASSERT_EQ(picture.pixels.height, h);
    EXPECT_EQ(picture.info(), MakeHeader32(w, h));
    for (PixelWord p : picture.pixels.pixels) ASSERT_EQ(p, colour) << w << " x " << h;
  }
}

// With a single source column, all the taps read that same column, so the normalised weights must
// return it unchanged.
TEST(ResizeOperandTo, OnePixelWideImageWidensIntoCopies) {
  Picture picture(RandomBitmap(1, 5, 4));
  const Bitmap32 source = picture.pixels;
  ASSERT_TRUE(ResizeOperandTo(picture.operand, 13, 5).ok());
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 13; ++x) EXPECT_EQ(picture.pixels.at(x, y), source.at(0, y));
}

TEST(ResizeOperandTo, RefusesSizesOutsideTheLimitsAndLeavesThePictureAlone) {
  // The sides of 20000 x 20000 are far below the refused 65536, but they multiply to 400 million
  // pixels, so the area is limited as well as each axis.
  const std::pair<int32_t, int32_t> refused[] = {{0, 10},    {10, 0},    {-5, 10},      {10, -1},
                                                 {65536, 1}, {1, 70000}, {20000, 20000}};
  for (auto [w, h] : refused) {
    Picture picture(RandomBitmap(4, 3, 5));
    const Bitmap32 before = picture.pixels;
    const Status status = ResizeOperandTo(picture.operand, w, h);
    ASSERT_FALSE(status.ok()) << w << " x " << h;
    EXPECT_FALSE(status.error().message.empty());
    EXPECT_EQ(picture.pixels, before);
    EXPECT_EQ(picture.info(), MakeHeader32(4, 3));
    EXPECT_EQ(picture.operand.width(), 4);
  }
}

// The resize done stage by stage on whole working images, with no shortcuts.
Bitmap32 ResizedStageByStage(const Bitmap32& source, int32_t w, int32_t h) {
  FloatImage image = BuildFloatImage(source, 1).value();
  if (w > image.width()) {
    // Rounding the factor up may overshoot the target: 37 to 60 columns takes a factor of 2 and
    // gives 74. The write-back into the w x h bitmap does the remaining reduction.
    image =
        EnlargeFloatImage(image, Axis::Horizontal, EnlargementFactor(image.width(), w), 1).value();
  }
  if (h > image.height()) {
    image =
        EnlargeFloatImage(image, Axis::Vertical, EnlargementFactor(image.height(), h), 1).value();
  }
  Bitmap32 out(w, h);
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does not
  // compile in a function that returns a bitmap.
  EXPECT_TRUE(WriteBackFloatImage(image, out, 1).ok());
  return out;
}

TEST(ResizeOperandTo, MatchesTheStageByStageComposition) {
  // Whole and broken factors on each axis, reductions, and mixtures of both; the larger
  // picture splits into many blocks of rows, whose edges must not show.
  struct Case {
    int32_t sourceWidth, sourceHeight, width, height;
  };
  // For example, 36 x 100 reduces the width while the height grows by 5 to 115 rows and comes back
  // to 100, and 148 x 1 widens fourfold while the rows collapse into one.
  const Case cases[] = {{37, 23, 74, 46},     {37, 23, 111, 69}, {37, 23, 60, 46},
                        {37, 23, 37, 92},     {37, 23, 74, 23},  {37, 23, 20, 10},
                        {37, 23, 50, 30},     {37, 23, 36, 100}, {37, 23, 1, 69},
                        {37, 23, 148, 1},     {37, 23, 33, 33},  {160, 120, 480, 360},
                        {160, 120, 333, 250}, {160, 120, 50, 41}};
  for (const auto& c : cases) {
    const Bitmap32 source = RandomBitmap(c.sourceWidth, c.sourceHeight, 8);
    const Bitmap32 expected = ResizedStageByStage(source, c.width, c.height);
    for (unsigned workers : {1u, 8u}) {
      Picture picture(source);
      ASSERT_TRUE(ResizeOperandTo(picture.operand, c.width, c.height, workers).ok());
      EXPECT_EQ(picture.pixels, expected)
          << c.sourceWidth << " x " << c.sourceHeight << " -> " << c.width << " x " << c.height
          << ", " << workers << " workers";
    }
  }
}

TEST(ResizeOperandTo, GivesTheSameResultOnAnyNumberOfThreads) {
  const Bitmap32 source = RandomBitmap(320, 240, 6);
  // The sizes cover a broken enlargement (through 960 x 720), an exact doubling, a pure reduction
  // and a mixture. The comparison is exact, so dividing the work must not change even the
  // rounding.
  for (auto [w, h] : {std::pair{701, 517}, {640, 480}, {97, 61}, {640, 100}}) {
    Picture one(source), many(source);
    ASSERT_TRUE(ResizeOperandTo(one.operand, w, h, 1).ok());
    ASSERT_TRUE(ResizeOperandTo(many.operand, w, h, 8).ok());
    EXPECT_EQ(one.pixels, many.pixels) << w << " x " << h;
  }
}

}  // namespace
}  // namespace pict
