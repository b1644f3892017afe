#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/alpha.h"
#include "core/image_limits.h"
#include "core/zoom_shift.h"
#include "document/zoomed_view.h"

namespace pict {
namespace {

// The obvious reference. Zoomed in, zoomed pixel (X, Y) is surface pixel (X / f, Y / f).
// Zoomed out, it is the block of f x f pixels from (X * f, Y * f) that lies on the surface,
// each byte summed and divided by the pixel count, halves rounded up.
uint32_t ReferencePixel(const Bitmap32& s, int32_t shift, int32_t x, int32_t y) {
  if (shift >= 0) return s.at(x >> shift, y >> shift);
  const int32_t side = 1 << -shift;
  uint32_t word = 0;
  for (int byte = 0; byte < 4; ++byte) {
    uint32_t sum = 0, count = 0;
    for (int32_t yy = y * side; yy < std::min(s.height, (y + 1) * side); ++yy)
      for (int32_t xx = x * side; xx < std::min(s.width, (x + 1) * side); ++xx, ++count)
        sum += s.at(xx, yy) >> (8 * byte) & 0xFF;
    word |= static_cast<uint32_t>(std::lround(static_cast<double>(sum) / count)) << (8 * byte);
  }
  return word;
}

// A non-empty area inside the zoomed image.
ZoomRect RandomArea(std::mt19937& rng, const Bitmap32& s, int32_t shift) {
  const int32_t zw = ZoomedExtent(s.width, shift), zh = ZoomedExtent(s.height, shift);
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
  for (int trial = 0; trial < 400; ++trial) {
    const int32_t shift = int32_t(rng() % 7) + kMinZoomShift;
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

// Zoomed out: whole blocks, blocks cut by the right and bottom edges, odd sizes, a 1 x 1
// picture, and the rounding of each byte on its own (halves up). Pixels are listed top row
// first.
TEST(ZoomedView, ZoomedOutPixelsAverageTheirBlocks) {
  struct Case {
    const char* what;
    int32_t width, height, shift;
    std::vector<uint32_t> pixels, zoomed;
  };
  const Case cases[] = {
      // Blue .25 -> 0, green .5 -> 1, red .75 -> 1.
      {"rounding", 2, 2, -1, {0x00000000, 0x00010001, 0x00010100, 0x00010100}, {0x00010100}},
      {"one pixel at 12.5 %", 1, 1, -3, {0x00123456}, {0x00123456}},
      {"one pixel at 50 %", 1, 1, -1, {0x00ABCDEF}, {0x00ABCDEF}},
      // A 3 x 3 picture at 50 %: a whole block, a 1 x 2 and a 2 x 1 block, a corner pixel.
      {"cut blocks",
       3,
       3,
       -1,
       {0x00000010, 0x00000020, 0x00000007, 0x00000030, 0x00000040, 0x00000008, 0x00000002,
        0x00000005, 0x00FFFFFF},
       {0x00000028, 0x00000008, 0x00000004, 0x00FFFFFF}},
      // 5 x 1 at 25 %: a row of four (5 over 4 is 1.25 -> 1), then one pixel alone.
      {"odd width",
       5,
       1,
       -2,
       {0x00000002, 0x00000003, 0x00000000, 0x00000000, 0x00000009},
       {0x00000001, 0x00000009}},
      {"half rounds up in a cut block",
       3,
       2,
       -2,
       {0x00000001, 0x00000001, 0x00000001, 0x00000000, 0x00000000, 0x00000000},
       {0x00000001}},
      {"white stays white",
       9,
       9,
       -3,
       std::vector<uint32_t>(81, 0x00FFFFFF),
       {0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF}},
  };
  for (const Case& c : cases) {
    Bitmap32 s(c.width, c.height);
    for (int32_t y = 0; y < c.height; ++y)
      for (int32_t x = 0; x < c.width; ++x) s.at(x, y) = c.pixels[size_t(y * c.width + x)];
    const int32_t zw = ZoomedExtent(c.width, c.shift), zh = ZoomedExtent(c.height, c.shift);
    ASSERT_EQ(size_t(zw * zh), c.zoomed.size()) << c.what;
    ZoomedView v;
    v.setViewport({0, 0, zw, zh});
    v.render(s, c.shift);
    for (int32_t y = 0; y < zh; ++y)
      for (int32_t x = 0; x < zw; ++x)
        EXPECT_EQ(v.pixelAt(x, y), c.zoomed[size_t(y * zw + x)])
            << c.what << " at " << x << "," << y;
  }
}

// A picture with no alpha at all shows the bare checkerboard: squares of 8 x 8 zoomed pixels,
// light at the zoomed image's top-left, whatever the zoom and wherever the viewport starts.
// The hidden colour (red) must not show through.
TEST(ZoomedView, TransparentPixelsShowTheCheckerboardAtEveryZoom) {
  struct Case {
    int32_t shift;
    int32_t width, height;  // the picture's
    ZoomRect viewport;
  };
  const Case cases[] = {
      {-3, 256, 128, {0, 0, 32, 16}},  // 12.5 %: every block averaged
      {-3, 250, 130, {3, 5, 28, 12}},  // blocks cut by the edges, a viewport off the origin
      {0, 20, 20, {5, 3, 15, 17}},
      {3, 4, 4, {0, 0, 32, 32}},   // 800 %: one picture pixel covers a whole square
      {3, 5, 3, {13, 6, 27, 18}},  // 800 %, squares cut by the viewport
  };
  for (const Case& c : cases) {
    const Bitmap32 s(c.width, c.height, WithAlpha(0x00FF0000, 0));
    ZoomedView v;
    v.setViewport(c.viewport);
    v.render(s, c.shift);
    for (int32_t y = c.viewport.y; y < c.viewport.y + c.viewport.height; ++y)
      for (int32_t x = c.viewport.x; x < c.viewport.x + c.viewport.width; ++x)
        ASSERT_EQ(v.pixelAt(x, y), (x / 8 + y / 8) % 2 ? 0x00CCCCCCu : 0x00EEEEEEu)
            << "shift " << c.shift << " at " << x << "," << y;
  }
}

// What a partly transparent pixel shows: its colour composed over the square it lies on, and
// zoomed out the block's alpha-weighted average composed the same way, so that fully
// transparent pixels' hidden colours do not tint the block.
TEST(ZoomedView, PartlyTransparentPixelsAreComposedOverTheCheckerboard) {
  const PixelWord halfRed = MakePixelWithAlpha(255, 0, 0, 128);
  const PixelWord hiddenGreen = MakePixelWithAlpha(0, 255, 0, 0);
  struct Case {
    const char* what;
    int32_t shift, x, y;           // the zoomed pixel looked at
    std::vector<uint32_t> pixels;  // a 2 x 2 picture, top row first
    uint32_t shown;
  };
  const Case cases[] = {
      // Red: (255 * 128 + 238 * 127) / 255 = 247; green and blue: 238 * 127 / 255 = 119.
      {"over a light square", 0, 0, 0, {halfRed, halfRed, halfRed, halfRed}, 0x00F77777},
      // At 800 % pixel (1, 0) covers zoomed columns 8 to 15, a dark square (204).
      {"over a dark square", 3, 8, 0, {halfRed, halfRed, halfRed, halfRed}, 0x00E66666},
      // One opaque red pixel and three with no alpha: red at alpha 64 over 238.
      {"averaged by alpha",
       -1,
       0,
       0,
       {0x00FF0000, hiddenGreen, hiddenGreen, hiddenGreen},
       0x00F2B2B2},
      {"opaque is untouched", 0, 1, 1, {halfRed, halfRed, halfRed, 0x00123456}, 0x00123456},
  };
  for (const Case& c : cases) {
    Bitmap32 s(2, 2);
    for (int32_t i = 0; i < 4; ++i) s.at(i % 2, i / 2) = c.pixels[size_t(i)];
    const int32_t zw = ZoomedExtent(2, c.shift);
    ZoomedView v;
    v.setViewport({0, 0, zw, zw});
    v.render(s, c.shift);
    EXPECT_EQ(v.pixelAt(c.x, c.y), c.shown) << c.what;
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
// Random alpha as well: the checkerboard stays anchored to the zoomed image in a partial render.
TEST(ZoomedView, RegionRenderEqualsFullRender) {
  std::mt19937 rng(11);
  Bitmap32 s(41, 29);
  for (int trial = 0; trial < 1200; ++trial) {
    const uint32_t kept = trial < 600 ? 0x00FFFFFF : 0xFFFFFFFF;  // opaque, then any alpha
    if (trial % 600 == 0)
      for (auto& p : s.pixels) p = rng() & kept;
    const int32_t shift = int32_t(rng() % 7) + kMinZoomShift;
    const ZoomRect viewport = RandomArea(rng, s, shift);
    ZoomedView byRegion;
    byRegion.setViewport(viewport);
    byRegion.render(s, shift);
    const int32_t left = int32_t(rng() % 50) - 5, top = int32_t(rng() % 40) - 5;
    const PixelRect changed =
        PixelRect{left, top, left + 1 + int32_t(rng() % 12), top + 1 + int32_t(rng() % 12)}
            .intersected({0, 0, s.width, s.height});
    for (int32_t yy = changed.top; yy < changed.bottom; ++yy)
      for (int32_t xx = changed.left; xx < changed.right; ++xx) s.at(xx, yy) = rng() & kept;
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
