// The document's own size changes (Attributes, Crop) and its history keep whole pixel words, so
// transparency survives them and comes back with Undo and Repeat.

#include <gtest/gtest.h>

#include <random>

#include "core/alpha.h"
#include "document/image_document.h"
#include "unit/document/recording_environment.h"

namespace pict {
namespace {

// Random colours with opaque, half and fully transparent pixels in turn.
Bitmap32 MixedAlpha(int32_t w, int32_t h) {
  std::mt19937 random(5);
  Bitmap32 b(w, h);
  constexpr uint32_t kAlphas[] = {255, 128, 0};
  size_t i = 0;
  for (auto& p : b.pixels) p = WithAlpha(random() & kColorMask, kAlphas[i++ % 3]);
  return b;
}

TEST(ImageDocumentAlpha, AttributesAndCropKeepAlphaAndUndoAndRepeatRestoreIt) {
  testing::RecordingEnvironment env;
  const PixelWord transparentBackground = WithAlpha(0x00336699, 0);
  env.look.background = transparentBackground;
  ImageDocument doc{env};
  doc.replaceImage(MixedAlpha(20, 10));
  const Bitmap32 original = doc.committed();

  doc.resizeCanvas(30, 12, true);
  const Bitmap32 wider = doc.committed();
  for (int32_t y = 0; y < 12; ++y)
    for (int32_t x = 0; x < 30; ++x)
      ASSERT_EQ(wider.at(x, y), x < 20 && y < 10 ? original.at(x, y) : transparentBackground)
          << x << "," << y;

  doc.liftSelection({3, 2, 11, 7}, LiftSource::Image);
  doc.cropToSelection();
  ASSERT_EQ(doc.width(), 8);
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 8; ++x) ASSERT_EQ(doc.committed().at(x, y), original.at(x + 3, y + 2));
  const Bitmap32 cropped = doc.committed();

  ASSERT_TRUE(doc.stepBack());
  EXPECT_EQ(doc.committed(), wider);
  ASSERT_TRUE(doc.stepBack());
  EXPECT_EQ(doc.committed(), original);
  ASSERT_TRUE(doc.stepForward());
  ASSERT_TRUE(doc.stepForward());
  EXPECT_EQ(doc.committed(), cropped);
}

}  // namespace
}  // namespace pict
