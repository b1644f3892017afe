#include <gtest/gtest.h>

#include "imageops/float_image/float_image.h"
#include "imageops/rotate/rotate_float_image.h"

namespace pict {
namespace {

struct MisfitCase {
  int32_t canvasWidth, canvasHeight;  // of the float image
  int32_t width, height;              // of the picture inside it
  int32_t destinationWidth, destinationHeight;
};

class RotateFloatImageMisfitTest : public ::testing::TestWithParam<MisfitCase> {};

// Without a pixel of margin on every side the taps would read past the cells.
TEST_P(RotateFloatImageMisfitTest, RefusesAndWritesNothing) {
  const auto& c = GetParam();
  const auto source = BuildFloatImage(Bitmap32(c.canvasWidth, c.canvasHeight, 0x00102030));
  ASSERT_TRUE(source.ok());
  Bitmap32 destination(c.destinationWidth, c.destinationHeight, 7);
  const Status status =
      RotateFloatImage(source.value(), c.width, c.height, 0.5L, 0x00FFFFFF, destination);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().code, ErrorCode::InvalidArgument);
  EXPECT_EQ(destination, Bitmap32(c.destinationWidth, c.destinationHeight, 7));
}

INSTANTIATE_TEST_SUITE_P(Cases, RotateFloatImageMisfitTest,
                         ::testing::Values(MisfitCase{10, 10, 9, 8, 10, 10},    // margin 0 across
                                           MisfitCase{10, 10, 8, 9, 10, 10},    // and upward
                                           MisfitCase{10, 10, 8, 8, 10, 9},     // short destination
                                           MisfitCase{10, 10, 0, 8, 10, 10}));  // no picture

}  // namespace
}  // namespace pict
