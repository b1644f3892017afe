// The painting tools with alpha: they replace whole pixel words, so the transparent colour
// paints transparency; the fill's region is one colour and one alpha; the picker takes both;
// the red-eye correction keeps a pixel's alpha.

#include <gtest/gtest.h>

#include "core/alpha.h"
#include "painting_fixture.h"
#include "tools/red_eye_tool.h"

namespace pict {
namespace {

class AlphaPaintingTest : public ::testing::Test, public PaintingFixture {
 protected:
  void setForeground(PixelWord p) {
    frame.state().paletteColors[kPaletteForeground] = ColorRefFromPixel(p);
  }
  PixelWord foregroundPixel() {
    return PixelFromColorRef(frame.state().paletteColors[kPaletteForeground]);
  }
};

TEST_F(AlphaPaintingTest, TheTransparentColourPaintsTransparentPixels) {
  struct Case {
    ToolId tool;
    PixelPoint from, to;
  };
  const Case cases[] = {
      {ToolId::Line, {2, 5}, {30, 5}},
      {ToolId::Brush, {2, 5}, {30, 5}},
      {ToolId::Rectangle, {2, 2}, {30, 20}},
      {ToolId::Ellipse, {2, 2}, {30, 20}},
  };
  const PixelWord halfRed = WithAlpha(kRed, 128);
  for (PixelWord colour : {kTransparentPixel, halfRed}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(c.tool) << " " << std::hex << colour);
      setPicture(Bitmap32(64, 48, kWhite));
      setForeground(colour);
      use(c.tool);
      drag(c.from, c.to);
      int painted = 0;
      for (PixelWord p : committed().pixels) {
        ASSERT_TRUE(p == kWhite || p == colour) << std::hex << p;
        painted += p == colour;
      }
      EXPECT_GT(painted, 20);
    }
  }
}

// The status bar's depth follows what each tool commits, the fill's in-place step included.
TEST_F(AlphaPaintingTest, EveryToolsStepTellsTheDocumentItAddedOrRemovedTransparency) {
  struct Case {
    ToolId tool;
    PixelPoint from, to;
  };
  const Case cases[] = {
      {ToolId::Line, {2, 5}, {30, 5}},
      {ToolId::Brush, {2, 5}, {30, 5}},
      {ToolId::Rectangle, {2, 2}, {30, 20}},
      {ToolId::Fill, {3, 3}, {3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tool));
    setPicture(Bitmap32(64, 48, kWhite));
    setForeground(kTransparentPixel);
    use(c.tool);
    drag(c.from, c.to);
    EXPECT_TRUE(frame.document().hasTransparency());
    setForeground(kWhite);
    drag(c.from, c.to);
    EXPECT_FALSE(frame.document().hasTransparency());
  }
}

TEST_F(AlphaPaintingTest, FillTakesTheRegionOfOneColourAndOneAlpha) {
  // Left half opaque red, right half the same red half transparent: one region of colour,
  // two of pixels.
  Bitmap32 picture(16, 8, kRed);
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 8; x < 16; ++x) picture.at(x, y) = WithAlpha(kRed, 128);
  setPicture(Bitmap32(picture));
  setForeground(kTransparentPixel);
  use(ToolId::Fill);
  press(12, 3);
  release(12, 3);
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 0; x < 16; ++x)
      ASSERT_EQ(committed().at(x, y), x < 8 ? kRed : kTransparentPixel) << x << "," << y;
  // And back: the transparent region fills with an opaque colour, the red half stays.
  press(3, 3, MouseButton::Right);
  release(3, 3, MouseButton::Right);
  EXPECT_EQ(committed().at(0, 0), kBlue);
  EXPECT_EQ(committed().at(15, 7), kTransparentPixel);
  EXPECT_EQ(undoCount(), 2);
}

TEST_F(AlphaPaintingTest, PickerTakesColourAndAlpha) {
  Bitmap32 picture(8, 8, kWhite);
  picture.at(2, 2) = MakePixelWithAlpha(0x12, 0xAB, 0x34, 0x56);
  picture.at(5, 5) = 0x0012AB34;  // the same colour, opaque
  setPicture(std::move(picture));
  use(ToolId::Picker);
  press(2, 2);
  release(2, 2);
  EXPECT_EQ(foregroundPixel(), MakePixelWithAlpha(0x12, 0xAB, 0x34, 0x56));
  press(5, 5);
  release(5, 5);
  EXPECT_EQ(foregroundPixel(), 0x0012AB34u);
}

TEST(RedEyeAlpha, TheCorrectionKeepsAlpha) {
  for (PixelWord opaque : {PixelWord{0x00C81E28}, PixelWord{0x00204060}}) {  // red, and not
    for (uint32_t alpha : {0u, 77u, 254u}) {
      EXPECT_EQ(CorrectRedEye(WithAlpha(opaque, alpha)), WithAlpha(CorrectRedEye(opaque), alpha))
          << std::hex << opaque << " " << alpha;
    }
  }
  EXPECT_NE(CorrectRedEye(0x00C81E28), 0x00C81E28u);  // the red one is corrected
}

}  // namespace
}  // namespace pict
