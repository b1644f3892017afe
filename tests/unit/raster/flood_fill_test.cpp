/*
 * Checks the flood fill against a simple breadth-first fill on random mazes, and on its own for
 * leaks, for calls that must do nothing and for stack use. A fill spreads from the seed over side
 * neighbours that hold the target colour and returns the box of what it changed. The fill colour
 * kOther does not occur in the starting pictures, so filled pixels can be told from the rest. The
 * large fill runs in a thread of its own and reports back through a bool.
 */
#include "raster/flood_fill.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <random>

#include "raster_fixture.h"

namespace pict {
namespace {

using test::kInk;
using test::kOther;
using test::kPaper;

// Breadth-first over the four neighbours: the obvious fill to check the span fill against.
void PlainFill(Bitmap32& s, PixelPoint seed, PixelWord target, PixelWord fill) {
  // Without the check for equal colours, filled pixels would still look like the target and be
  // queued for ever.
  if (!s.contains(seed.x, seed.y) || s.at(seed.x, seed.y) != target || fill == target) return;
  std::vector<PixelPoint> todo{seed};
  s.at(seed.x, seed.y) = fill;
  for (size_t i = 0; i < todo.size(); ++i) {
    // A copy, since push_back below may move the vector's storage; the loop counts by index for
    // the same reason.
    const PixelPoint p = todo[i];
    for (PixelPoint q : {PixelPoint{p.x - 1, p.y}, PixelPoint{p.x + 1, p.y},
                         PixelPoint{p.x, p.y - 1}, PixelPoint{p.x, p.y + 1}}) {
      if (s.contains(q.x, q.y) && s.at(q.x, q.y) == target) {
        // Coloured when queued rather than when visited, so no pixel enters the list twice.
        s.at(q.x, q.y) = fill;
        todo.push_back(q);
      }
    }
  }
}

TEST(FloodFill, MatchesABreadthFirstFillOnRandomMazes) {
  std::mt19937 rng(3);
  for (int density : {20, 40, 45, 55}) {
    for (int round = 0; round < 60; ++round) {
      Bitmap32 start(37, 29, kPaper);
      for (uint32_t& p : start.pixels) p = int(rng() % 100) < density ? kInk : kPaper;
      // The seed may land on ink or paper, and the target is whatever lies there, so both kinds of
      // region get filled.
      const PixelPoint seed{int32_t(rng() % 37), int32_t(rng() % 29)};
      const PixelWord target = start.at(seed.x, seed.y);
      Bitmap32 fast = start, slow = start;
      const PixelRect touched = FloodFillSurface(fast, seed, target, kOther);
      PlainFill(slow, seed, target, kOther);
      ASSERT_EQ(fast, slow) << density << " " << round;
      ASSERT_EQ(touched, test::ChangedBox(start, fast));
    }
  }
}

// A fill that also took diagonal neighbours would slip from (1, 0) to (0, 1) between two ink
// pixels.
TEST(FloodFill, DoesNotLeakAcrossADiagonalLine) {
  Bitmap32 s(8, 8, kPaper);
  for (int32_t k = 0; k < 8; ++k) s.at(k, k) = kInk;
  FloodFillSurface(s, {6, 1}, kPaper, kOther);
  for (int32_t y = 0; y < 8; ++y) {
    for (int32_t x = 0; x < 8; ++x) {
      EXPECT_EQ(s.at(x, y), x > y ? kOther : x == y ? kInk : kPaper) << x << "," << y;
    }
  }
}

// In turn: a seed left of the surface, one beyond it, a target that is not the seed's colour, and
// a fill equal to the target.
TEST(FloodFill, ChangesNothingWhenThereIsNothingToFill) {
  struct Case {
    PixelPoint seed;
    PixelWord target, fill;
  };
  for (const Case c : {Case{{-1, 0}, kPaper, kOther}, Case{{4, 9}, kPaper, kOther},
                       Case{{1, 1}, kInk, kOther}, Case{{1, 1}, kPaper, kPaper}}) {
    Bitmap32 s(4, 4, kPaper);
    EXPECT_TRUE(FloodFillSurface(s, c.seed, c.target, c.fill).empty());
    EXPECT_EQ(s, Bitmap32(4, 4, kPaper));
  }
}

// A serpentine of one-pixel corridors makes the most runs a fill can have pending at once.
void* FillWholePhotoSizedPicture(void* result) {
  Bitmap32 s(4272, 2848, kPaper);
  for (int32_t y = 1; y < s.height; y += 2) {
    auto row = s.row(y);
    std::fill(row.begin(), row.end(), kInk);
    // The gap changes sides from wall to wall: row 1 opens at the right, row 3 at the left. The
    // last row, 2847, is a wall whose gap at the left is filled too, so the touched box reaches
    // the full height.
    row[(y / 2) % 2 == 0 ? s.width - 1 : 0] = kPaper;
  }
  const PixelRect touched = FloodFillSurface(s, {0, 0}, kPaper, kOther);
  bool ok = touched == PixelRect{0, 0, s.width, s.height};
  for (const uint32_t p : s.pixels) ok = ok && p != kPaper;
  *static_cast<bool*>(result) = ok;
  return nullptr;
}

// The picture has about 12 million pixels and the stack 256 KiB, so a fill that recursed from
// pixel to pixel would overflow it. pthreads are used directly because std::thread offers no way
// to set the stack size.
TEST(FloodFill, FillsAPhotoSizedPictureOnASmallStack) {
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, 256 * 1024), 0);
  bool ok = false;
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attr, &FillWholePhotoSizedPicture, &ok), 0);
  // The join has to come before ok is read, as the thread writes to this local variable.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  EXPECT_TRUE(ok);
}

}  // namespace
}  // namespace pict
