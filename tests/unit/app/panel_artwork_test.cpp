#include <gtest/gtest.h>

#include "app/panels/artwork.h"

namespace pict {
namespace {

TEST(Artwork, EveryPictureDecodesAtItsSizeAndTheCursorsHaveTheirHotSpots) {
  const auto art = DecodeArtwork();
  ASSERT_TRUE(art.ok()) << art.error().message;
  for (const IconPicture& icon : art->toolIcons) {
    EXPECT_EQ(icon.colour.width, 16);
    EXPECT_EQ(icon.colour.height, 16);
  }
  for (const IconPicture& image : art->pasteImages) {
    EXPECT_EQ(image.colour.width, 35);
    EXPECT_EQ(image.colour.height, 23);
  }
  struct HotSpot {
    CanvasCursor cursor;
    uint16_t x, y;
  };
  for (const HotSpot h :
       {HotSpot{CanvasCursor::Crosshair, 15, 15}, HotSpot{CanvasCursor::Dropper, 8, 23},
        HotSpot{CanvasCursor::Bucket, 11, 22}, HotSpot{CanvasCursor::SprayCan, 8, 22},
        HotSpot{CanvasCursor::Eraser, 11, 20}}) {
    const IconPicture& c = art->cursor(h.cursor);
    EXPECT_EQ(c.colour.width, 32);
    EXPECT_EQ(c.hotspotX, h.x);
    EXPECT_EQ(c.hotspotY, h.y);
    // The hot spot of each lies on the drawing, not on a transparent pixel.
    EXPECT_EQ(c.mask.at(h.x, h.y), 0u) << static_cast<int>(h.cursor);
  }
}

// The dark palette's tool icon is its light one with black and white changed places, under the
// same mask: a variant drawn from another icon, or left stale after a drawing changed, differs.
TEST(Artwork, DarkToolIconsAreTheLightOnesWithBlackAndWhiteSwapped) {
  const auto art = DecodeArtwork();
  ASSERT_TRUE(art.ok()) << art.error().message;
  for (size_t t = 0; t < kToolCount; ++t) {
    const IconPicture& light = art->toolIcons[t];
    const IconPicture& dark = art->darkToolIcons[t];
    ASSERT_EQ(dark.colour.width, light.colour.width) << t;
    ASSERT_EQ(dark.colour.height, light.colour.height) << t;
    EXPECT_EQ(dark.mask.pixels, light.mask.pixels) << t;
    for (int32_t y = 0; y < light.colour.height; ++y)
      for (int32_t x = 0; x < light.colour.width; ++x) {
        if (light.mask.at(x, y) != 0) continue;  // transparent in both
        EXPECT_EQ(dark.colour.at(x, y), light.colour.at(x, y) ^ 0x00FFFFFFu)
            << "tool " << t << " at " << x << "," << y;
      }
  }
}

// The paste-mode images keep their picture and change only the frame that borders the cell.
TEST(Artwork, DarkPasteImagesDifferOnlyInTheirLightFrame) {
  const auto art = DecodeArtwork();
  ASSERT_TRUE(art.ok()) << art.error().message;
  for (size_t mode = 0; mode < kPasteModeCount; ++mode) {
    const Bitmap32& light = art->pasteImages[mode].colour;
    const Bitmap32& dark = art->darkPasteImages[mode].colour;
    ASSERT_EQ(dark.width, light.width);
    ASSERT_EQ(dark.height, light.height);
    for (int32_t y = 0; y < light.height; ++y)
      for (int32_t x = 0; x < light.width; ++x) {
        const bool frame = x == 0 || y == 0 || x == light.width - 1 || y == light.height - 1;
        EXPECT_EQ(dark.at(x, y), frame ? 0x00FFFFFFu : light.at(x, y))
            << "mode " << mode << " at " << x << "," << y;
        if (frame) {
          EXPECT_EQ(light.at(x, y), 0u);
        }
      }
  }
}

}  // namespace
}  // namespace pict
