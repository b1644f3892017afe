#include "tools/spray_dots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace pict {
namespace {

TEST(SprayDot, FollowsTheMixingStepsExactly) {
  // Worked out step by step by an independent reference of the mixing and rounding.
  struct Case {
    uint32_t counter, w1, w2, size;
    SprayOffset expected;
  };
  const Case cases[] = {
      {0x806FFEF1, 0, 0, 0, {10, -5}},          {0x806FFEF1, 0x12345678, 0x9ABCDEF0, 4, {-1, -3}},
      {350, 0xDEADBEEF, 0x01020304, 8, {0, 2}}, {1, 0xFFFFFFFF, 0xFFFFFFFF, 0, {0, -8}},
      {190, 123456789, 987654321, 0, {2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    EXPECT_EQ(SprayDot(c.counter, c.w1, c.w2, c.size), c.expected);
  }
}

TEST(SprayDot, LargerSizesGiveSmallerClouds) {
  struct Case {
    uint32_t size;
    int reach;  // the farthest a dot may land in either direction
  };
  for (const Case c : {Case{0, 15}, Case{4, 11}, Case{8, 8}}) {
    SCOPED_TRACE(c.size);
    int farthest = 0;
    uint32_t w = 12345;
    for (uint32_t counter = 0x806FFEF1; counter > 0x806FFEF1 - 20000; --counter) {
      w = w * 1664525u + 1013904223u;
      const SprayOffset d = SprayDot(counter, w, w >> 7, c.size);
      farthest = std::max({farthest, std::abs(d.dx), std::abs(d.dy)});
    }
    EXPECT_EQ(farthest, c.reach);
  }
}

}  // namespace
}  // namespace pict
