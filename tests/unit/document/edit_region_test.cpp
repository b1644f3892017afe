#include <gtest/gtest.h>

#include <random>

#include "document/image_document.h"
#include "unit/document/recording_environment.h"

namespace pict {
namespace {

Bitmap32 Noise(int32_t w, int32_t h, uint32_t seed) {
  std::mt19937 rng(seed);
  Bitmap32 b(w, h);
  for (auto& p : b.pixels) p = rng() & 0xFFFFFF;
  return b;
}

// Restore and commit over a region copy exactly the region's pixels and nothing else, for
// regions inside, across the edges of, and wholly outside the image, whole rows among them.
TEST(EditRegion, RestoreAndCommitCopyOnlyTheRegion) {
  const PixelRect cases[] = {{3, 4, 5, 6},   {-2, -3, 6, 7}, {10, 8, 50, 50}, {0, 2, 17, 3},
                             {-5, 0, 40, 2}, {30, 30, 4, 4}, {5, 5, 0, 3},    kWholeImage};
  for (const PixelRect& region : cases) {
    testing::RecordingEnvironment env;
    ImageDocument doc(env);
    doc.ReplaceImage(Noise(17, 13, 1));
    const Bitmap32 drawn = Noise(17, 13, 2);
    const Bitmap32 before = doc.committed();
    const PixelRect inside = ClipToImage(region, 17, 13);
    auto inRegion = [&](int32_t x, int32_t y) {
      return x >= inside.x && y >= inside.y && x < inside.x + inside.width &&
             y < inside.y + inside.height;
    };

    doc.surface() = drawn;
    doc.RestoreSurface(region);
    for (int32_t y = 0; y < 13; ++y)
      for (int32_t x = 0; x < 17; ++x)
        ASSERT_EQ(doc.surface().at(x, y), inRegion(x, y) ? before.at(x, y) : drawn.at(x, y))
            << "restore " << region.x << "," << region.y << " at " << x << "," << y;

    doc.surface() = drawn;
    doc.CommitSurface(region);
    for (int32_t y = 0; y < 13; ++y)
      for (int32_t x = 0; x < 17; ++x)
        ASSERT_EQ(doc.committed().at(x, y), inRegion(x, y) ? drawn.at(x, y) : before.at(x, y))
            << "commit " << region.x << "," << region.y << " at " << x << "," << y;
  }
}

}  // namespace
}  // namespace pict
