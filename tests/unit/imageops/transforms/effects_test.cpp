#include "imageops/transforms/effect_command.h"

#include <gtest/gtest.h>

#include <vector>

namespace pict {
namespace {

// A picture given by its words in memory order (bottom row first).
Bitmap32 FromMemory(int32_t w, int32_t h, std::vector<uint32_t> words) {
  Bitmap32 b(w, h);
  b.pixels.assign(words.begin(), words.end());
  return b;
}

Bitmap32 RunEffect(Effect effect, Bitmap32 picture) {
  Bitmap32 display = picture;
  const BitmapInfoHeader before = MakeHeader32(picture.width, picture.height);
  Operand operand{&picture, &display, false, {}};
  ApplyEffect(operand, effect);
  EXPECT_EQ(operand.info(), before);
  return picture;
}

// Three by two, bytes chosen so that every neighbour matters: blue varies in both directions,
// red and green reach the caps, and one pixel is partly transparent.
const Bitmap32 kNeighbours = FromMemory(3, 2,
                                        {0x00FF000A, 0x00000028, 0x00000028,    // bottom row
                                         0x00FF000A, 0x0000FF0A, 0x07000064});  // top row

TEST(NeighbourFilters, EdgeDetectionReadsTheOriginalNeighbours) {
  // e.g. bottom-middle blue: sqrt((40 - 100)^2 + (40 - 10)^2) = 67.08; red at the left reaches
  // 255 * sqrt(2) and is capped; the last pixel of the last row compares with itself only.
  // Each pixel keeps its own transparency.
  EXPECT_EQ(RunEffect(Effect::EdgeDetection, kNeighbours),
            FromMemory(3, 2,
                       {0x00FFFF1E, 0x0000FF43, 0x00000055,  //
                        0x00FFFF00, 0x0000FF7F, 0x07000000}));
}

TEST(NeighbourFilters, EmbossShiftsByHalfAndKeepsTheTopByte) {
  EXPECT_EQ(RunEffect(Effect::Emboss, kNeighbours),
            FromMemory(3, 2,
                       {0x0000FF80, 0x008080BC, 0x008080BC,  //
                        0x0000FF80, 0x008000DA, 0x07808080}));
}

TEST(NeighbourFilters, UniformAndSinglePixelPictures) {
  EXPECT_EQ(RunEffect(Effect::EdgeDetection, Bitmap32(1, 1, 0x123456)), Bitmap32(1, 1, 0));
  EXPECT_EQ(RunEffect(Effect::Emboss, Bitmap32(1, 1, 0x123456)), Bitmap32(1, 1, 0x00808080));
  EXPECT_EQ(RunEffect(Effect::Emboss, Bitmap32(4, 3, 0x00A0B0C0)), Bitmap32(4, 3, 0x00808080));
  EXPECT_EQ(RunEffect(Effect::EdgeDetection, Bitmap32(4, 3, 0x00A0B0C0)), Bitmap32(4, 3, 0));
}

struct PixelCase {
  Effect effect;
  uint32_t in, out;
};

class PixelEffects : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PixelEffects, MapEachPixel) {
  const auto& c = GetParam();
  EXPECT_EQ(RunEffect(c.effect, Bitmap32(2, 1, c.in)).pixels[0], c.out)
      << static_cast<int>(c.effect) << " " << std::hex << c.in;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PixelEffects,
    ::testing::Values(
        // Greyscale average: s mod 3 = 2 rounds up, 1 rounds down; the top byte stays.
        PixelCase{Effect::GreyscaleAverage, 0x80010102, 0x80010101},
        PixelCase{Effect::GreyscaleAverage, 0x00010202, 0x00020202},
        PixelCase{Effect::GreyscaleAverage, 0x00FFFFFF, 0x00FFFFFF},
        // Luma: white stays white, pure green is 150, pure red 76.24 and blue 29.07.
        PixelCase{Effect::GreyscaleLuma, 0x80FFFFFF, 0x80FFFFFF},
        PixelCase{Effect::GreyscaleLuma, 0x0000FF00, 0x00969696},
        PixelCase{Effect::GreyscaleLuma, 0x00FF0000, 0x004C4C4C},
        PixelCase{Effect::GreyscaleLuma, 0x000000FF, 0x001D1D1D},
        // Negative and the channel switches keep the top byte.
        PixelCase{Effect::Negative, 0x80123456, 0x80EDCBA9},
        PixelCase{Effect::SwitchToRbg, 0x80112233, 0x80113322},
        PixelCase{Effect::SwitchToGrb, 0x80112233, 0x80221133},
        PixelCase{Effect::SwitchToGbr, 0x80112233, 0x80223311},
        PixelCase{Effect::SwitchToBgr, 0x80112233, 0x80332211},
        PixelCase{Effect::SwitchToBrg, 0x80112233, 0x80331122}));

TEST(PixelEffects, InvolutionsAndCyclesRestoreThePicture) {
  const Bitmap32 start = kNeighbours;
  EXPECT_EQ(RunEffect(Effect::Negative, RunEffect(Effect::Negative, start)), start);
  for (Effect cycle : {Effect::SwitchToGbr, Effect::SwitchToBrg})
    EXPECT_EQ(RunEffect(cycle, RunEffect(cycle, RunEffect(cycle, start))), start)
        << static_cast<int>(cycle);
  for (Effect swap : {Effect::SwitchToRbg, Effect::SwitchToGrb, Effect::SwitchToBgr})
    EXPECT_EQ(RunEffect(swap, RunEffect(swap, start)), start) << static_cast<int>(swap);
}

TEST(EffectCommand, FlipsMirrorTheOperand) {
  const Bitmap32 start = FromMemory(2, 2, {1, 2, 3, 4});
  EXPECT_EQ(RunEffect(Effect::FlipHorizontal, start), FromMemory(2, 2, {2, 1, 4, 3}));
  EXPECT_EQ(RunEffect(Effect::FlipVertical, start), FromMemory(2, 2, {3, 4, 1, 2}));
}

}  // namespace
}  // namespace pict
