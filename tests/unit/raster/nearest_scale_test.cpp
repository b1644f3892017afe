#include <gtest/gtest.h>

#include "raster/nearest_scale.h"

namespace pict {
namespace {

// Each pixel holds its own position, so a target pixel names the source pixel it took.
Bitmap32 Positions(int32_t w, int32_t h) {
  Bitmap32 b(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) b.at(x, y) = static_cast<PixelWord>(y << 8 | x);
  return b;
}

TEST(ScaleNearest, EachTargetPixelTakesTheSourcePixelUnderItsCentre) {
  struct Case {
    int32_t fromW, fromH, toW, toH;
  };
  const Case cases[] = {{3, 2, 7, 5}, {7, 5, 3, 2}, {5, 4, 5, 4}, {1, 1, 4, 3}, {9, 6, 1, 1}};
  for (const Case& c : cases) {
    const Bitmap32 from = Positions(c.fromW, c.fromH);
    Bitmap32 to(c.toW, c.toH);
    ScaleNearest(from, to);
    for (int32_t y = 0; y < c.toH; ++y)
      for (int32_t x = 0; x < c.toW; ++x) {
        // The centre (x + 1/2) * from / to, rounded down.
        const double sx = (x + 0.5) * c.fromW / c.toW, sy = (y + 0.5) * c.fromH / c.toH;
        ASSERT_EQ(to.at(x, y), from.at(static_cast<int32_t>(sx), static_cast<int32_t>(sy)))
            << c.fromW << "x" << c.fromH << " to " << c.toW << "x" << c.toH << " at " << x << ","
            << y;
      }
  }
}

}  // namespace
}  // namespace pict
