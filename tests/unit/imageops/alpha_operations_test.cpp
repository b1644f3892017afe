// Every image operation that moves or recolours pixels carries their transparency: the colour
// operations leave each pixel's alpha where it was, the ones that move pixels move it with them.

#include <gtest/gtest.h>

#include <functional>

#include "core/alpha.h"
#include "core/standalone_operand.h"
#include "imageops/color_adjust/color_adjustment.h"
#include "imageops/colorized/colorized_filters.h"
#include "imageops/transforms/effect_command.h"
#include "imageops/transforms/quarter_turn.h"
#include "unit/imageops/premultiplied_reference.h"

namespace pict {
namespace {

using Operation = std::function<void(Operand&)>;

// Runs one operation on a picture of its own: the argument is taken by value and moved into the
// operand, so the caller's picture stays as it was for comparison.
Bitmap32 Applied(const Operation& operation, Bitmap32 picture) {
  StandaloneOperand f(std::move(picture));
  operation(f.operand);
  return f.pixels;
}

// Each pixel of `colours` with the alpha of the same pixel of `alphas`.
Bitmap32 WithAlphaOf(Bitmap32 colours, const Bitmap32& alphas) {
  // Both pictures are walked by the same index, so `alphas` needs at least as many pixels as
  // `colours`.
  for (size_t i = 0; i < colours.pixels.size(); ++i)
    colours.pixels[i] = WithAlpha(colours.pixels[i], AlphaOf(alphas.pixels[i]));
  return colours;
}

// Starts from the neutral texts and replaces four slots, so the remaining adjustments stay
// neutral. The values are texts, as the adjustment takes them.
AdjustmentTexts Adjusted() {
  AdjustmentTexts texts = NeutralAdjustmentTexts();
  texts[kBrightnessSlot] = "0.60000";
  texts[kContrastSlot] = "0.40000";
  texts[kSaturationSlot] = "0.70000";
  texts[kHueSlot] = "0.25000";
  return texts;
}

// One colour operation and the name it is reported under.
struct ColourCase {
  const char* name;
  Operation run;
};

class ColourOperations : public ::testing::TestWithParam<ColourCase> {};

// The colours come out as the opaque picture's, the alpha as it went in.
TEST_P(ColourOperations, ChangeTheColoursAndKeepTheAlpha) {
  // The expected picture comes from running the same operation on the opaque colours and then
  // putting the original alpha back. The test therefore fails both when the operation changes an
  // alpha and when an alpha leaks into a colour, for instance through the neighbours an edge
  // filter reads.
  const Bitmap32 picture = test::MixedAlphaPicture(6, 5, 11);
  EXPECT_EQ(Applied(GetParam().run, picture),
            WithAlphaOf(Applied(GetParam().run, test::OpaqueColours(picture)), picture));
}

// The effect is captured by value because the lambda runs long after this function has returned.
ColourCase EffectCase(const char* name, Effect effect) {
  return {name, [effect](Operand& o) { ApplyEffect(o, effect); }};
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ColourOperations,
    ::testing::Values(
        EffectCase("edges", Effect::EdgeDetection), EffectCase("emboss", Effect::Emboss),
        EffectCase("grey average", Effect::GreyscaleAverage),
        EffectCase("grey luma", Effect::GreyscaleLuma), EffectCase("negative", Effect::Negative),
        EffectCase("rbg", Effect::SwitchToRbg), EffectCase("brg", Effect::SwitchToBrg),
        ColourCase{"colorized edges",
                   [](Operand& o) {
                     // A failed ASSERT leaves only the lambda. The failure is recorded, and the
                     // test goes on to compare the pictures.
                     ASSERT_TRUE(ApplyColorizedFilter(o, ColorizedFilter::EdgeDetection).ok());
                   }},
        ColourCase{
            "colorized emboss",
            [](Operand& o) { ASSERT_TRUE(ApplyColorizedFilter(o, ColorizedFilter::Emboss).ok()); }},
        ColourCase{"colour adjustment",
                   [](Operand& o) { ApplyColorAdjustments(*o.pixels, Adjusted()); }}),
    [](const auto& info) {
      // gtest does not allow spaces in the names of parameterized tests, so "grey luma" becomes
      // "grey_luma". The names must also stay distinct within the suite.
      std::string name = info.param.name;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

// `from` maps backwards, from a place in the result to its source, so the test can visit each
// result pixel once and know which original pixel belongs there.
struct MoveCase {
  const char* name;
  Operation run;
  // Where pixel (x, y) of the result comes from in a w x h picture.
  std::function<std::pair<int32_t, int32_t>(int32_t x, int32_t y, int32_t w, int32_t h)> from;
};

class MovingOperations : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MovingOperations, MoveTheAlphaWithThePixels) {
  // Unequal sides expose a turn that mixes up width and height.
  const Bitmap32 picture = test::MixedAlphaPicture(5, 3, 13);
  const Bitmap32 moved = Applied(GetParam().run, picture);
  // Only the pixel count is compared, since a quarter turn makes 5 x 3 into 3 x 5. It also keeps
  // the loops from running on a picture of another size.
  ASSERT_EQ(moved.pixelCount(), picture.pixelCount());
  for (int32_t y = 0; y < moved.height; ++y)
    for (int32_t x = 0; x < moved.width; ++x) {
      // The width and height passed are those of the original, not of the moved picture, because
      // the result is a place in the original.
      const auto [sx, sy] = GetParam().from(x, y, picture.width, picture.height);
      EXPECT_EQ(moved.at(x, y), picture.at(sx, sy)) << GetParam().name << " " << x << ", " << y;
    }
}

using P = std::pair<int32_t, int32_t>;
INSTANTIATE_TEST_SUITE_P(
    Operations, MovingOperations,
    ::testing::Values(
        MoveCase{"flip across", [](Operand& o) { ApplyEffect(o, Effect::FlipHorizontal); },
                 [](int32_t x, int32_t y, int32_t w, int32_t) {
                   return P{w - 1 - x, y};
                 }},
        MoveCase{"flip upward", [](Operand& o) { ApplyEffect(o, Effect::FlipVertical); },
                 [](int32_t x, int32_t y, int32_t, int32_t h) {
                   return P{x, h - 1 - y};
                 }},
        MoveCase{"turn 90", [](Operand& o) { ApplyQuarterTurn(o, QuarterTurn::Rotate90, false); },
                 [](int32_t x, int32_t y, int32_t, int32_t h) {
                   // With the 5 x 3 picture the result's (0, 0) comes from (0, 2): the bottom left
                   // corner goes to the top left, a clockwise turn.
                   return P{y, h - 1 - x};
                 }},
        MoveCase{"turn 180", [](Operand& o) { ApplyQuarterTurn(o, QuarterTurn::Rotate180, false); },
                 [](int32_t x, int32_t y, int32_t w, int32_t h) {
                   return P{w - 1 - x, h - 1 - y};
                 }},
        MoveCase{"turn 270", [](Operand& o) { ApplyQuarterTurn(o, QuarterTurn::Rotate270, false); },
                 [](int32_t x, int32_t y, int32_t w, int32_t) {
                   // Here the result's (0, 0) comes from (4, 0), the top right corner, so this
                   // turn runs anticlockwise.
                   return P{w - 1 - y, x};
                 }}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

}  // namespace
}  // namespace pict
