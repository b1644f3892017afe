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

}  // namespace
}  // namespace pict
