#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "core/zoom_shift.h"
#include "document/image_document.h"
#include "support/full_render_check.h"
#include "unit/document/recording_environment.h"

namespace pict {
namespace {

constexpr int32_t kW = 17, kH = 13;

Bitmap32 Noise(int32_t w, int32_t h, uint32_t seed) {
  std::mt19937 rng(seed);
  Bitmap32 b(w, h);
  for (auto& p : b.pixels) p = rng() & 0xFFFFFF;
  return b;
}

// Restores and commits `drawn` over `change` and checks that exactly the pixels `inside` says
// were copied, and no others.
void ExpectOnlyCopied(const std::function<void(ImageDocument&)>& restore,
                      const std::function<void(ImageDocument&)>& commit,
                      const std::function<bool(int32_t, int32_t)>& inside, const char* what) {
  testing::RecordingEnvironment env;
  ImageDocument doc(env);
  doc.replaceImage(Noise(kW, kH, 1));
  const Bitmap32 drawn = Noise(kW, kH, 2);
  const Bitmap32 before = doc.committed();

  doc.surface() = drawn;
  restore(doc);
  for (int32_t y = 0; y < kH; ++y)
    for (int32_t x = 0; x < kW; ++x)
      ASSERT_EQ(doc.surface().at(x, y), inside(x, y) ? before.at(x, y) : drawn.at(x, y))
          << "restore " << what << " at " << x << "," << y;

  doc.surface() = drawn;
  commit(doc);
  for (int32_t y = 0; y < kH; ++y)
    for (int32_t x = 0; x < kW; ++x)
      ASSERT_EQ(doc.committed().at(x, y), inside(x, y) ? drawn.at(x, y) : before.at(x, y))
          << "commit " << what << " at " << x << "," << y;
}

// Regions inside, across the edges of, and wholly outside the image, whole rows among them.
TEST(EditRegion, RestoreAndCommitCopyOnlyTheRegion) {
  const PixelRect cases[] = {{3, 4, 8, 10},  {-2, -3, 4, 4},   {10, 8, 60, 58}, {0, 2, 17, 5},
                             {-5, 0, 35, 2}, {30, 30, 34, 34}, {5, 5, 5, 8},    kWholeImage};
  for (const PixelRect& region : cases) {
    const PixelRect in = region.intersected({0, 0, kW, kH});
    ExpectOnlyCopied([&](ImageDocument& d) { d.restoreSurface(region); },
                     [&](ImageDocument& d) { d.commitSurface(region); },
                     [&](int32_t x, int32_t y) { return in.contains(x, y); }, "rectangle");
  }
}

// A thin figure's row runs: only they are copied, not the rectangle around them.
TEST(EditRegion, RestoreAndCommitCopyOnlyTheSpans) {
  TouchedSpans spans;
  spans.add(0, 2, 5);
  spans.add(3, 0, 17);
  spans.add(7, 9, 10);
  spans.add(12, 15, 30);  // past the right edge
  spans.add(20, 0, 5);    // below the image
  auto inside = [&](int32_t x, int32_t y) {
    for (const RowSpan& s : spans.spans())
      if (s.y == y && x >= s.left && x < s.right) return true;
    return false;
  };
  ExpectOnlyCopied([&](ImageDocument& d) { d.restoreSurface(spans); },
                   [&](ImageDocument& d) { d.commitSurface(spans); }, inside, "spans");
}

// Showing a change through its spans gives the pixels of a full re-render, at every zoom: for
// scattered runs, and for a steep band whose runs of one block row overlap and are shown as one.
TEST(EditRegion, SpanRefreshEqualsFullRefresh) {
  auto scattered = [](std::mt19937& rng) {
    TouchedSpans spans;
    for (int i = 0; i < 12; ++i) {
      const int32_t y = int32_t(rng() % kH), left = int32_t(rng() % kW) - 2;
      spans.add(y, left, left + 1 + int32_t(rng() % 6));
    }
    return spans;
  };
  auto steepBand = [](std::mt19937&) {
    TouchedSpans spans;
    for (int32_t y = 0; y < kH; ++y) spans.add(y, y / 2 - 1, y / 2 + 2);
    return spans;
  };
  const std::function<TouchedSpans(std::mt19937&)> logs[] = {scattered, steepBand};
  for (const auto& log : logs) {
    for (int32_t shift = kMinZoomShift; shift <= kMaxZoomShift; ++shift) {
      testing::RecordingEnvironment env;
      ImageDocument doc(env);
      doc.replaceImage(Noise(kW, kH, 3));
      doc.setZoomShift(shift);
      doc.setViewport({1, 1, ZoomedExtent(kW, shift) - 2, ZoomedExtent(kH, shift) - 1});
      doc.refreshZoomedView();
      std::mt19937 rng(static_cast<unsigned>(shift + 3));
      const TouchedSpans spans = log(rng);
      for (const RowSpan& s : spans.spans())
        for (int32_t x = std::max(s.left, 0); x < std::min(s.right, kW); ++x)
          doc.surface().at(x, s.y) = rng() & 0xFFFFFF;
      doc.refreshZoomedView(spans);
      testing::ExpectShowsAFullRender(doc);
    }
  }
}

}  // namespace
}  // namespace pict
