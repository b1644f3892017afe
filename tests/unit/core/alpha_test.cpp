// Transparency in the pixel word: today's words are the opaque pixels, and composing follows
// source over with straight alpha, rounded to the nearest.

#include "core/alpha.h"

#include <gtest/gtest.h>

namespace pict {
namespace {

TEST(AlphaTest, TodaysWordsAreOpaqueAndAlphaRoundTrips) {
  EXPECT_TRUE(IsOpaque(0x00123456u));
  EXPECT_EQ(AlphaOf(0x00123456u), 255u);
  EXPECT_EQ(AlphaOf(kTransparentPixel), 0u);
  EXPECT_EQ(WithAlpha(0x00123456u, 255), 0x00123456u);
  EXPECT_EQ(WithAlpha(0x00123456u, 0x40), 0xBF123456u);
  EXPECT_EQ(AlphaOf(MakePixelWithAlpha(1, 2, 3, 77)), 77u);
  EXPECT_EQ(MakePixelWithAlpha(1, 2, 3, 77) & kColorMask, MakePixel(1, 2, 3));
  // The red and blue swap of a colour keeps its alpha.
  EXPECT_EQ(AlphaOf(ColorRefFromPixel(MakePixelWithAlpha(9, 8, 7, 5))), 5u);
  EXPECT_TRUE(IsMaskedOut(WithAlpha(0, 127)));
  EXPECT_FALSE(IsMaskedOut(WithAlpha(0, 128)));
}

TEST(AlphaTest, ComposeOverFollowsSourceOver) {
  struct Case {
    const char* what;
    PixelWord top, bottom, expected;
  };
  const Case cases[] = {
      {"opaque top", 0x00102030u, 0x00FFFFFFu, 0x00102030u},
      {"clear top", kTransparentPixel, 0x00405060u, 0x00405060u},
      {"half red over white", MakePixelWithAlpha(255, 0, 0, 128), 0x00FFFFFFu,
       MakePixel(255, 127, 127)},
      {"half red over half blue", MakePixelWithAlpha(255, 0, 0, 128),
       MakePixelWithAlpha(0, 0, 255, 128), MakePixelWithAlpha(170, 0, 85, 192)},
      {"clear over clear", kTransparentPixel, WithAlpha(0x00FFFFFFu, 0), kTransparentPixel},
      {"half over clear keeps its colour", MakePixelWithAlpha(10, 20, 30, 100), kTransparentPixel,
       MakePixelWithAlpha(10, 20, 30, 100)},
  };
  for (const Case& c : cases) EXPECT_EQ(ComposeOver(c.top, c.bottom), c.expected) << c.what;
}

TEST(AlphaTest, FlatteningCopiesOnlyAPictureWithTransparency) {
  Bitmap32 opaque(70, 70, 0x00ABCDEFu);
  EXPECT_FALSE(HasTransparency(opaque));
  const FlattenedPicture same = FlattenOver(opaque, 0x00FFFFFFu);
  EXPECT_TRUE(same.composed.empty());
  EXPECT_EQ(&same.of(opaque), &opaque);

  Bitmap32 clear = opaque;
  clear.at(69, 0) = WithAlpha(0x00ABCDEFu, 0);  // the last word of the buffer, past one block
  EXPECT_TRUE(HasTransparency(clear));
  const FlattenedPicture flat = FlattenOver(clear, 0xFF00FF00u);  // background alpha ignored
  EXPECT_EQ(flat.of(clear).at(69, 0), 0x0000FF00u);
  EXPECT_EQ(flat.of(clear).at(0, 0), 0x00ABCDEFu);
}

}  // namespace
}  // namespace pict
