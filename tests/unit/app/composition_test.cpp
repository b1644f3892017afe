#include "app/composition.h"

#include <gtest/gtest.h>

#include <vector>

#include "unit/formats/bmp/bmp_builder.h"

namespace pict {
namespace {

using testing::BmpSpec;
using testing::MakeBmp;

TEST(AnimatedGifComposition, RefusesAFrameOverTheBudgetsFromItsHeaderBeforeDecodingIt) {
  const auto composition = ComposeAnimatedGif({.delay = 5}, 0x00FFFFFF);
  BmpSpec wide{.width = 65535, .height = 1, .bitCount = 24};
  wide.pixels.assign(65535 * 3 + 1, 0);  // one row, padded to 4 bytes
  ASSERT_TRUE(composition->add("wide.bmp", MakeBmp(wide)).ok());
  // The tall frame's pixels are missing: decoded, it would be refused as damaged.
  const Status refused =
      composition->add("tall.bmp", MakeBmp({.width = 1, .height = 65535, .bitCount = 24}));
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().message,
            "The animated GIF's screen, as wide as its widest frame and as high as its highest, "
            "would be 65,535 x 65,535 pixels, more than Pictorine can hold (268,435,456 pixels in "
            "all).");
}

}  // namespace
}  // namespace pict
