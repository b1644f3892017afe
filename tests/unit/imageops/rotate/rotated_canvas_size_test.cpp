#include <gtest/gtest.h>

#include "imageops/rotate/rotated_canvas_size.h"

namespace pict {
namespace {

struct CanvasCase {
  int64_t width, height;
  long double degrees;
  int64_t canvasWidth, canvasHeight;  // before the quarter turns
};

class RotatedCanvasSizeTest : public ::testing::TestWithParam<CanvasCase> {};

TEST_P(RotatedCanvasSizeTest, BoundsTheTurnedPictureWithEvenMargins) {
  const auto& c = GetParam();
  const CanvasSize size = RotatedCanvasSize(c.width, c.height, SplitRotationAngle(c.degrees));
  EXPECT_EQ(size.width, c.canvasWidth);
  EXPECT_EQ(size.height, c.canvasHeight);
  EXPECT_EQ((size.width - c.width) % 2, 0);
  EXPECT_EQ((size.height - c.height) % 2, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RotatedCanvasSizeTest,
    ::testing::Values(CanvasCase{100, 50, 0, 102, 52}, CanvasCase{100, 50, 90, 102, 52},
                      CanvasCase{100, 50, 30, 114, 96}, CanvasCase{100, 50, -30, 114, 96},
                      CanvasCase{100, 50, 45, 108, 108}, CanvasCase{100, 50, 130, 112, 104},
                      CanvasCase{1, 1, 0, 3, 3}, CanvasCase{1, 1, 45, 3, 3},
                      // Thin pictures near 45 degrees: the box alone would be shorter than the
                      // picture (100 wide, box 75), so the canvas keeps one pixel each side.
                      CanvasCase{100, 4, 45, 102, 76}, CanvasCase{4, 100, 45, 76, 102},
                      CanvasCase{300, 1, 44, 302, 211}));

}  // namespace
}  // namespace pict
