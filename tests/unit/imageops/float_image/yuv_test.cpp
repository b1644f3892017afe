/*
 * Runs the colour conversions over the whole 24-bit range, once there and back and once against
 * the same formula in long double. This exhaustive check is what allows RgbToYuv to use faster
 * arithmetic: a single differing float in any cell fails. The remaining tests cover greys and the
 * rounding and clamping of channels on the way back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "imageops/float_image/yuv.h"

namespace pict {
namespace {

TEST(Yuv, EveryColourSurvivesTheRoundTrip) {
  // All 2^24 colours: the single-precision cells must keep every channel within rounding
  // distance, so the reverse conversion gives the pixel back.
  int failures = 0;
  // Stopping after five failures keeps a broken conversion from printing millions of messages.
  for (uint32_t p = 0; p <= kColorMask && failures < 5; ++p) {
    const PixelWord back = YuvToRgb(RgbToYuv(p));
    if (back != p) {
      ADD_FAILURE() << std::hex << p << " came back as " << back;
      ++failures;
    }
  }
}

// The conversion as written in extended precision, where every step is exact.
YuvCell ExtendedPrecisionRgbToYuv(PixelWord pixel) {
  const long double r = RedOf(pixel);
  const long double g = GreenOf(pixel);
  const long double b = BlueOf(pixel);
  const long double y = yuv::kRedWeight * r + yuv::kBlueWeight * b + yuv::kGreenWeight * g;
  // U and V are taken from the unrounded y; using the float stored in the cell could change their
  // last bits.
  const long double u = yuv::kUScale * (b - y);
  const long double v = yuv::kVScale * (r - y);
  return {static_cast<float>(y), static_cast<float>(u), static_cast<float>(v)};
}

TEST(Yuv, EveryColourConvertsAsInExtendedPrecision) {
  int failures = 0;
  for (uint32_t p = 0; p <= kColorMask && failures < 5; ++p) {
    const YuvCell fast = RgbToYuv(p);
    const YuvCell expected = ExtendedPrecisionRgbToYuv(p);
    if (fast.y != expected.y || fast.u != expected.u || fast.v != expected.v) {
      ADD_FAILURE() << std::hex << p << " converts to (" << fast.y << ", " << fast.u << ", "
                    << fast.v << "), not (" << expected.y << ", " << expected.u << ", "
                    << expected.v << ")";
      ++failures;
    }
  }
}

TEST(Yuv, GreyHasNoChrominance) {
  for (uint32_t g : {0u, 1u, 77u, 128u, 254u, 255u}) {
    const YuvCell c = RgbToYuv(MakePixel(g, g, g));
    EXPECT_NEAR(c.y, g, 1e-4) << g;
    // A tolerance is needed because blue minus luminance may leave a small rounding remainder.
    EXPECT_NEAR(c.u, 0.0f, 1e-4) << g;
    EXPECT_NEAR(c.v, 0.0f, 1e-4) << g;
  }
}

struct ChannelCase {
  long double value;
  uint32_t expected;
};

TEST(Yuv, ChannelsRoundHalfToEvenAndClamp) {
  // Ties go to the even neighbour: 0.5 gives 0, but 1.5 and 2.5 both give 2. 255.5 would round to
  // 256 and is clamped, and 361 must give 255 rather than wrap to 105. NaN counts as 0.
  const ChannelCase cases[] = {{-1000.0L, 0}, {-0.5L, 0},     {0.5L, 0},     {1.5L, 2},
                               {2.5L, 2},     {127.49L, 127}, {254.5L, 254}, {255.4L, 255},
                               {255.5L, 255}, {361.0L, 255},  {NAN, 0},      {INFINITY, 255},
                               {-INFINITY, 0}};
  for (const auto& c : cases) {
    // With U = V = 0 red and blue equal Y exactly.
    const PixelWord p = YuvToRgb(c.value, 0.0L, 0.0L);
    EXPECT_EQ(RedOf(p), c.expected) << static_cast<double>(c.value);
    EXPECT_EQ(BlueOf(p), c.expected) << static_cast<double>(c.value);
    // The top byte of the word must stay clear.
    EXPECT_EQ(p >> 24, 0u);
  }
}

}  // namespace
}  // namespace pict
