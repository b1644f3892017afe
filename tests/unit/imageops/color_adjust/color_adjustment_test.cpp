/*
 * Checks the colour adjustments from two sides: single pixels against literal expected values, and
 * whole pictures against a slow reference. The reference applies brightness, red, green, blue,
 * contrast, gamma, saturation and hue one after another, rounding to whole channel levels between
 * steps, and the real function must give identical pixels on several thread counts. Inputs are
 * texts, one per slot, and the tests start from the neutral set or spell out all eight. The last
 * test covers the preview, which must write to the display bitmap and leave the source pixels
 * alone.
 */
#include "imageops/color_adjust/color_adjustment.h"

#include <gtest/gtest.h>

#include <random>

#include "imageops/color_adjust/channel_rules.h"
#include "imageops/color_adjust/hsl.h"
#include "imageops/decimal_text.h"

namespace pict {
namespace {

// Slots not named in the list keep their neutral text, so a case exercises only the adjustments it
// moves. If a slot is listed twice, the later entry wins.
AdjustmentTexts With(std::initializer_list<std::pair<AdjustmentSlot, const char*>> moved) {
  AdjustmentTexts texts = NeutralAdjustmentTexts();
  for (auto [slot, text] : moved) texts[slot] = text;
  return texts;
}

// Runs the full adjustment on a 1 x 1 picture with one thread, so the result depends on the pixel
// and the texts alone.
uint32_t Adjusted(uint32_t pixel, const AdjustmentTexts& texts) {
  Bitmap32 b(1, 1, pixel);
  ApplyColorAdjustments(b, texts, 1);
  return b.pixels[0];
}

Bitmap32 RandomPicture(int32_t w, int32_t h, uint32_t seed) {
  // The standard fixes the output sequence of mt19937, so a seed gives the same picture on every
  // platform and a failure can be reproduced.
  std::mt19937 random(seed);
  Bitmap32 b(w, h);
  for (auto& p : b.pixels) p = random() & kColorMask;
  return b;
}

// Every grey level, the primaries and their mixtures, and random colours.
Bitmap32 Sampler() {
  // The loop overwrites the first two of the eight rows, 256 pixels each; the other six stay
  // random.
  Bitmap32 b = RandomPicture(256, 8, 7);
  for (uint32_t n = 0; n < 256; ++n) {
    b.pixels[n] = MakePixel(n, n, n);
    b.pixels[256 + n] = MakePixel(n, 255 - n, n / 2);
  }
  return b;
}

struct RuleCase {
  const char* what;
  AdjustmentTexts texts;
  uint32_t in, out;
};

class AdjustmentRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(AdjustmentRules, MapPixels) {
  const auto& c = GetParam();
  // The message calls Adjusted again, but only when the comparison fails. std::hex stays in effect
  // for both printed numbers.
  EXPECT_EQ(Adjusted(c.in, c.texts), c.out)
      << c.what << ": " << std::hex << c.in << " -> " << Adjusted(c.in, c.texts);
}

// Expected pixels are literals, independent of the reference further down. Traced for "darker":
// text 0.25 gives k = 0.5, so the channels 3, 5 and 1 become 1.5, 2.5 and 0.5, which round to 2, 2
// and 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdjustmentRules,
    ::testing::Values(
        RuleCase{"black", With({{kBrightnessSlot, "0.00000"}}), 0x00C08040, 0},
        RuleCase{"white", With({{kBrightnessSlot, "1.00000"}}), 0x00C08040, 0x00FFFFFF},
        // k = 0.5: round(n k) with ties to even; k = 1.5: n + round((255 - n) / 2).
        RuleCase{"darker", With({{kBrightnessSlot, "0.25"}}), 0x00030501, 0x00020200},
        RuleCase{"lighter", With({{kBrightnessSlot, "0.75"}}), 0x00FC0001, 0x00FE8080},
        RuleCase{"no red", With({{kRedSlot, "0.00000"}}), 0x00C08040, 0x00008040},
        RuleCase{"full green", With({{kGreenSlot, "1.00000"}}), 0x00C08040, 0x00C0FF40},
        RuleCase{"half blue", With({{kBlueSlot, "0.25"}}), 0x00C08041, 0x00C08020},
        // 127.5 rounds to even; at f = 255, 127 and 128 go to the ends.
        RuleCase{"flat", With({{kContrastSlot, "0.00000"}}), 0x00FF7F00, 0x00808080},
        RuleCase{"steep", With({{kContrastSlot, "1.00000"}}), 0x00807F80, 0x00FF00FF},
        // f = 255 / (254 * 0.5 + 1) = 1.9921875: 64 -> 0.996, 192 -> 255.996 clamped.
        RuleCase{"more contrast", With({{kContrastSlot, "0.75"}}), 0x0040C000, 0x0001FF00},
        // gamma 2: 255 sqrt(64 / 255) = 127.75; gamma 0.5: 255 (128 / 255)^2 = 64.25.
        RuleCase{"brighter gamma", With({{kGammaSlot, "2.00000"}}), 0x00404040, 0x00808080},
        RuleCase{"darker gamma", With({{kGammaSlot, "0.50000"}}), 0x00808080, 0x00404040},
        // Saturation 0 leaves round((max + min) / 2), ties to even.
        RuleCase{"grey down", With({{kSaturationSlot, "0.00000"}}), 0x00003265, 0x00323232},
        RuleCase{"grey up", With({{kSaturationSlot, "0.00000"}}), 0x00013266, 0x00343434},
        // Full saturation: L = 150 / 510, S = 1/3 -> 1, so q = 2L and p = 0.
        RuleCase{"vivid", With({{kSaturationSlot, "1.00000"}}), 0x00643232, 0x00960000},
        RuleCase{"grey stays", With({{kSaturationSlot, "1.00000"}}), 0x00777777, 0x00777777},
        RuleCase{"cyan", With({{kHueSlot, "0.50000"}}), 0x00FF0000, 0x0000FFFF},
        RuleCase{"green", With({{kHueSlot, "0.33333"}}), 0x00FF0000, 0x0000FF00},
        // Levels and the colour model keep the top byte (the transparency).
        RuleCase{"top kept", With({{kRedSlot, "0.00000"}}), 0x80C08040, 0x80008040},
        RuleCase{"top kept by hue", With({{kHueSlot, "0.50000"}}), 0x80FF0000, 0x8000FFFF},
        RuleCase{"top kept by grey", With({{kSaturationSlot, "0.00000"}}), 0xFF003265, 0xFF323232},
        // A text that is not a number leaves its adjustment out.
        RuleCase{"not a number", With({{kBrightnessSlot, "dark"}}), 0x00C08040, 0x00C08040}));

TEST(ColorAdjustment, ValuesThatComeBackToNeutralChangeNothing) {
  const Bitmap32 sampler = Sampler();
  // A slider moved away and back shows 0.50000, a hue of 1 goes round once: the adjustments
  // run but every pixel stays.
  for (const auto& texts :
       {NeutralAdjustmentTexts(), AdjustmentTexts{"0.50000", "0.50000", "0.50000", "0.50000",
                                                  "0.50000", "0.50000", "1.00000", "1.0"}}) {
    // The adjustment works in place, so each set of texts needs a fresh copy.
    Bitmap32 image = sampler;
    ApplyColorAdjustments(image, texts);
    EXPECT_EQ(image, sampler);
  }
}

// The adjustments one after another over the whole picture, straight from their rules.
Bitmap32 ReferenceAdjust(Bitmap32 image, const AdjustmentTexts& texts) {
  // The parse result is dereferenced unchecked, so every text passed to the reference must be a
  // number.
  auto value = [&](AdjustmentSlot slot) { return *ParseDecimal(texts[slot]); };
  auto eachChannel = [&](uint32_t mask, auto rule) {
    for (auto& p : image.pixels) {
      uint32_t out = p;
      // Only the three low bytes are visited; the top byte passes through whatever the mask.
      for (int shift : {0, 8, 16})
        if (mask & (0xFFu << shift)) {
          // The rule must return at most 255: n is shifted in without masking, and a larger value
          // would spill into the next channel.
          const uint32_t n = rule(static_cast<uint8_t>(p >> shift));
          out = (out & ~(0xFFu << shift)) | (n << shift);
        }
      p = out;
    }
  };
  // Texts from 0 to 1 become factors from 0 to 2, with 0.5 as the neutral 1. The order of these
  // passes matters, because each one starts from the rounded levels of the one before.
  eachChannel(0xFFFFFF, [&](uint8_t n) { return ScaleLevel(n, 2 * value(kBrightnessSlot)); });
  eachChannel(0xFF0000, [&](uint8_t n) { return ScaleLevel(n, 2 * value(kRedSlot)); });
  eachChannel(0x00FF00, [&](uint8_t n) { return ScaleLevel(n, 2 * value(kGreenSlot)); });
  eachChannel(0x0000FF, [&](uint8_t n) { return ScaleLevel(n, 2 * value(kBlueSlot)); });
  eachChannel(0xFFFFFF, [&](uint8_t n) { return StretchContrast(n, 2 * value(kContrastSlot)); });
  // Gamma is used as written, not doubled, so its neutral value is 1.
  const auto gamma = GammaTable(value(kGammaSlot));
  eachChannel(0xFFFFFF, [&](uint8_t n) { return gamma[n]; });
  const long double k = 2 * value(kSaturationSlot);
  for (auto& p : image.pixels) {
    Hsl c = RgbToHsl(p);
    // Below 1, k scales the saturation down; from 1 on, it closes the fraction k - 1 of the gap to
    // full. For s = 0.4 and k = 1.5 that is 0.4 + 0.6 * 0.5 = 0.7. Greys have s = 0 and must stay
    // there, or they would take on a colour.
    c.s = k < 1 ? c.s * k : c.s == 0 ? 0 : c.s + (1 - c.s) * (k - 1);
    p = HslToRgb(c);
  }
  // A separate loop, so that hue starts from pixels already rounded back to RGB after saturation;
  // carrying the Hsl value over would skip that rounding.
  for (auto& p : image.pixels) {
    Hsl c = RgbToHsl(p);
    c.h += value(kHueSlot);
    // One subtraction is enough while h starts below 1 and the shift is at most 1: 0.75 + 0.5 =
    // 1.25 wraps to 0.25.
    if (c.h >= 1) c.h -= 1;
    p = HslToRgb(c);
  }
  return image;
}

TEST(ColorAdjustment, MatchesTheAdjustmentsAppliedOneByOne) {
  // The 257 rows do not divide evenly among three threads, so uneven shares are covered too.
  const Bitmap32 picture = RandomPicture(301, 257, 1);
  const AdjustmentTexts cases[] = {
      {"0.56078", "0.45098", "0.52941", "0.47058", "0.60784", "0.66666", "0.25490", "1.19999"},
      {"0.30000", "0.90000", "0.10000", "0.70000", "0.20000", "0.35000", "0.92156", "0.45999"},
      {"0.80000", "0.50000", "0.50000", "0.50000", "0.95000", "0.00000", "0.10000", "3.50999"},
  };
  for (const auto& texts : cases) {
    const Bitmap32 expected = ReferenceAdjust(picture, texts);
    for (unsigned threads : {1u, 3u, 0u}) {
      Bitmap32 image = picture;
      ApplyColorAdjustments(image, texts, threads);
      EXPECT_EQ(image, expected) << texts[0] << " on " << threads << " threads";
    }
  }
}

TEST(ColorAdjustment, PreviewAdjustsACopyOfThePixels) {
  Bitmap32 pixels = Sampler();
  const Bitmap32 original = pixels;
  // The display starts at 1 x 1, so the preview has to give it the size of the source as well as
  // its pixels.
  Bitmap32 display(1, 1, 0x123456);  // stale contents of another size
  Operand operand{&pixels, &display, true, {}};
  // Neutral texts must still fill the display, not leave the stale contents in place.
  PreviewColorAdjustment(operand, NeutralAdjustmentTexts());
  EXPECT_EQ(display, original);
  PreviewColorAdjustment(operand, With({{kBrightnessSlot, "0.00000"}}));
  EXPECT_EQ(display, Bitmap32(pixels.width, pixels.height, 0));
  // Compared after both previews, so a write to the source by either one would show.
  EXPECT_EQ(pixels, original);
}

}  // namespace
}  // namespace pict
