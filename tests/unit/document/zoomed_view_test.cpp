#include <gtest/gtest.h>

#include <random>

#include "core/image_limits.h"
#include "document/zoomed_view.h"

namespace pict {
namespace {

// The obvious reference: zoomed pixel (X, Y) is surface pixel (X / f, Y / f).
uint32_t ReferencePixel(const Bitmap32& s, uint32_t shift, int32_t x, int32_t y) {
  return s.at(x >> shift, y >> shift);
}

// A non-empty area inside the zoomed image.
ZoomRect RandomArea(std::mt19937& rng, const Bitmap32& s, uint32_t shift) {
  const int32_t zw = s.width << shift, zh = s.height << shift;
  const int32_t x = rng() % zw, y = rng() % zh;
  return {x, y, 1 + int32_t(rng() % (zw - x)), 1 + int32_t(rng() % (zh - y))};
}

TEST(ZoomedView, OnePixelAt800PercentIsAnEightByEightBlock) {
  Bitmap32 s(1, 1, 0x123456);
  ZoomedView v;
  v.setViewport({0, 0, 8, 8});
  v.render(s, 3);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(v.pixelAt(x, y), 0x123456u);
}

TEST(ZoomedView, MatchesReferenceForRandomAreasAndZooms) {
  std::mt19937 rng(7);
  Bitmap32 s(37, 23);
  for (auto& p : s.pixels) p = rng() & 0xFFFFFF;
  for (int trial = 0; trial < 200; ++trial) {
    const uint32_t shift = rng() % 4;
    const ZoomRect area = RandomArea(rng, s, shift);
    ZoomedView v;
    v.setViewport(area);
    v.render(s, shift);
    for (int32_t yy = area.y; yy < area.y + area.height; ++yy)
      for (int32_t xx = area.x; xx < area.x + area.width; ++xx)
        ASSERT_EQ(v.pixelAt(xx, yy), ReferencePixel(s, shift, xx, yy))
            << "shift " << shift << " at " << xx << "," << yy;
  }
}

TEST(ZoomedView, LargestPictureZoomsTo800PercentWithScreenSizedMemory) {
  // 2^26 pixels, the most the program holds; at 800 % its zoomed extent is 16 GiB.
  Bitmap32 s(32768, 2048);
  ASSERT_TRUE(CheckImageSize(s.width, s.height).ok());
  s.at(32767, 2047) = 0xABCDEF;
  ZoomedView v;
  const ZoomRect screen{(32768 << 3) - 1920, (2048 << 3) - 1080, 1920, 1080};
  v.setViewport(screen);
  v.render(s, 3);
  EXPECT_EQ(v.pixelAt(screen.x + 1919, screen.y + 1079), 0xABCDEFu);
  EXPECT_EQ(v.pixelAt(screen.x, screen.y), 0u);
}

// The longest side the program holds: 65,535 pixels are 524,280 zoomed at 800 %.
TEST(ZoomedView, LongestSideZoomsTo800Percent) {
  for (const bool wide : {true, false}) {
    Bitmap32 s(wide ? 65535 : 1, wide ? 1 : 65535, 0x00FFFFFFu);
    ASSERT_TRUE(CheckImageSize(s.width, s.height).ok());
    s.at(s.width - 1, s.height - 1) = 0x123456;
    ZoomedView v;
    const ZoomRect screen = wide ? ZoomRect{(65535 << 3) - 1920, 0, 1920, 8}
                                 : ZoomRect{0, (65535 << 3) - 1080, 8, 1080};
    v.setViewport(screen);
    v.render(s, 3);
    EXPECT_EQ(v.pixelAt(screen.x + screen.width - 1, screen.y + screen.height - 1), 0x123456u);
    EXPECT_EQ(v.pixelAt(screen.x, screen.y), 0x00FFFFFFu);
  }
}

TEST(ZoomedView, ClampKeepsTheViewportInsideASmallerImage) {
  ZoomedView v;
  v.setViewport({100, 100, 400, 300});
  v.clampTo(300, 150);
  EXPECT_EQ(v.viewport(), (ZoomRect{100, 100, 200, 50}));
  v.clampTo(50, 50);
  EXPECT_TRUE(v.viewport().empty());
}

}  // namespace
}  // namespace pict

namespace pict {
namespace {

// A change drawn on the surface and shown through the changed region alone must give the very
// pixels a full re-render gives, at every zoom, wherever the change lies against the viewport
// (inside, across an edge, outside, past the image).
TEST(ZoomedView, RegionRenderEqualsFullRender) {
  std::mt19937 rng(11);
  Bitmap32 s(41, 29);
  for (auto& p : s.pixels) p = rng() & 0xFFFFFF;
  for (int trial = 0; trial < 300; ++trial) {
    const uint32_t shift = rng() % 4;
    const ZoomRect viewport = RandomArea(rng, s, shift);
    ZoomedView byRegion;
    byRegion.setViewport(viewport);
    byRegion.render(s, shift);
    const int32_t left = int32_t(rng() % 50) - 5, top = int32_t(rng() % 40) - 5;
    const PixelRect changed =
        PixelRect{left, top, left + 1 + int32_t(rng() % 12), top + 1 + int32_t(rng() % 12)}
            .intersected({0, 0, s.width, s.height});
    for (int32_t yy = changed.top; yy < changed.bottom; ++yy)
      for (int32_t xx = changed.left; xx < changed.right; ++xx) s.at(xx, yy) = rng() & 0xFFFFFF;
    byRegion.render(s, shift, changed);
    ZoomedView full;
    full.setViewport(viewport);
    full.render(s, shift);
    for (int32_t yy = viewport.y; yy < viewport.y + viewport.height; ++yy)
      for (int32_t xx = viewport.x; xx < viewport.x + viewport.width; ++xx)
        ASSERT_EQ(byRegion.pixelAt(xx, yy), full.pixelAt(xx, yy))
            << "trial " << trial << " shift " << shift << " at " << xx << "," << yy;
  }
}

}  // namespace
}  // namespace pict
