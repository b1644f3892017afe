#include <gtest/gtest.h>

#include "core/zoom_shift.h"

namespace pict {
namespace {

// Both directions at every shift, with the positions a captured drag gives left of or above
// the image: a division rounds towards minus infinity, so -1 never becomes 0.
TEST(ZoomShift, ToZoomedAndToImageAcrossTheShifts) {
  struct Case {
    int32_t value, shift;
    int32_t zoomed, image;
  };
  const Case cases[] = {
      {37, 2, 148, 9},
      {5, 2, 20, 1},
      {0, 3, 0, 0},
      {7, 0, 7, 7},
      {-1, 0, -1, -1},
      {-1, 1, -2, -1},
      {-2, 1, -4, -1},
      {-3, 1, -6, -2},
      {-1, 3, -8, -1},
      {-9, 3, -72, -2},
      {65535, 3, 524280, 8191},
      {-32768, 3, -262144, -4096},
      {7, -3, 0, 56},
      {8, -3, 1, 64},
      {9, -1, 4, 18},
      {-1, -1, -1, -2},
      {-1, -2, -1, -4},
      {-4, -2, -1, -16},
      {-5, -2, -2, -20},
      {-5, -3, -1, -40},
      {-9, -3, -2, -72},
      {-32768, -3, -4096, -262144},
      {32767, -3, 4095, 262136},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToZoomed(c.value, c.shift), c.zoomed) << c.value << " at shift " << c.shift;
    EXPECT_EQ(ToImage(c.value, c.shift), c.image) << c.value << " at shift " << c.shift;
  }
}

// Zoomed in, image -> zoomed -> image gives the position back; zoomed out, it gives the
// top-left pixel of the block the position lies in.
TEST(ZoomShift, RoundTripLandsOnTheTopLeftOfTheBlock) {
  for (int32_t shift = kMinZoomShift; shift <= kMaxZoomShift; ++shift)
    for (int32_t v = -70; v <= 70; ++v) {
      const int32_t block = shift < 0 ? 1 << -shift : 1;
      const int32_t topLeft = v >= 0 ? v / block * block : -((-v + block - 1) / block) * block;
      ASSERT_EQ(ToImage(ToZoomed(v, shift), shift), topLeft) << v << " at shift " << shift;
    }
}

TEST(ZoomShift, ZoomedExtentCountsACutBlockAsOnePixel) {
  struct Case {
    int32_t length, shift, extent;
  };
  const Case cases[] = {{100, -3, 13}, {8, -3, 1},    {9, -3, 2},      {1, -3, 1},
                        {0, -3, 0},    {1, -1, 1},    {4272, -3, 534}, {2848, -2, 712},
                        {7, -2, 2},    {100, 0, 100}, {300, 2, 1200},  {65535, 3, 524280}};
  for (const Case& c : cases)
    EXPECT_EQ(ZoomedExtent(c.length, c.shift), c.extent) << c.length << " at shift " << c.shift;
}

TEST(ZoomShift, NextZoomShiftStopsAtTheEnds) {
  struct Case {
    int32_t shift;
    int steps;
    int32_t next;
  };
  const Case cases[] = {{0, 1, 1},    {0, -1, -1}, {-1, 1, 0}, {3, 1, 3},
                        {-3, -1, -3}, {2, -5, -3}, {-3, 6, 3}, {1, 0, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(NextZoomShift(c.shift, c.steps), c.next) << c.shift << " by " << c.steps;
}

}  // namespace
}  // namespace pict
