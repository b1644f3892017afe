/*
 * Drives the colour adjustment dialog through a scripted platform and checks its layout, its value
 * texts and its effect on two bitmaps. The fixture gives the dialog an operand that points at the
 * picture and at a display copy, plus a callback that counts refreshes. A script slides, types or
 * clicks while the dialog is open, and the test compares both bitmaps with an unchanged original.
 * Checks inside a script see the running preview; checks after run() see what OK or Cancel left
 * behind.
 */
#include "app/dialogs/color_adjustment_dialog.h"

#include <gtest/gtest.h>

#include "support/scripted_platform.h"

namespace pict {
namespace {

using testing::FakeDialog;
using testing::ScriptedPlatform;

constexpr int kBrightnessText = kAdjustmentTextIdBase + kBrightnessSlot;
constexpr int kBrightnessSlider = kAdjustmentSliderIdBase + kBrightnessSlot;
constexpr int kGammaSlider = kAdjustmentSliderIdBase + kGammaSlot;

class ColorAdjustmentDialogTest : public ::testing::Test {
 protected:
  // Members are initialised in the order of their declaration, so both bitmaps exist before
  // operand takes their addresses, and operand exists before the dialog receives it.
  ColorAdjustmentDialogTest()
      : pixels(MakePicture()),
        display(pixels),
        original(pixels),
        operand{&pixels, &display, false, {}},
        dialog(operand, [this] { ++refreshes; }) {}

  // The six words must match the 3 by 2 size, because the assignment replaces the whole vector.
  static Bitmap32 MakePicture() {
    Bitmap32 b(3, 2);
    b.pixels = {0x00C08040, 0x00102030, 0x00FFFFFF, 0x00000000, 0x00808080, 0x00FF0000};
    return b;
  }

  // Runs the dialog through the platform with the user's actions in `script`.
  int run(ScriptedPlatform::DialogScript script) {
    // The key must equal the name in the template, which the template test checks. A test that
    // calls run() twice queues one script for each call.
    platform.dialogScripts["COLORADJUSTMENT"].push_back(std::move(script));
    return platform.runDialog(ColorAdjustmentTemplate(), dialog);
  }

  Bitmap32 pixels, display;
  const Bitmap32 original;
  Operand operand;
  int refreshes = 0;
  ColorAdjustmentDialog dialog;
  ScriptedPlatform platform;
};

TEST(ColorAdjustmentTemplate, PutsEachSliderInItsGroupBeforeItsValueBox) {
  const DialogTemplate t = ColorAdjustmentTemplate();
  EXPECT_EQ(t.name, "COLORADJUSTMENT");
  EXPECT_EQ(t.caption, "Color Adjustment");
  EXPECT_EQ((std::array{t.x, t.y, t.cx, t.cy}), (std::array{82, 33, 350, 210}));
  const char* titles[] = {"Brightness", "Red",        "Green", "Blue",
                          "Contrast",   "Saturation", "Hue",   "Gamma"};
  std::vector<const ControlTemplate*> groups;
  for (const auto& c : t.controls)
    if (c.kind == ControlKind::GroupBox) groups.push_back(&c);
  ASSERT_EQ(groups.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(titles[i]);
    // The groups fill two columns of four. For i = 5, column is 170 and row is 44, which puts the
    // group at (180, 54) and its value box at (300, 66).
    const int column = i / 4 * 170, row = i % 4 * 44;
    const ControlTemplate& g = *groups[static_cast<size_t>(i)];
    EXPECT_EQ(g.text, titles[i]);
    EXPECT_EQ((std::array{g.x, g.y, g.cx, g.cy}), (std::array{10 + column, 10 + row, 160, 34}));
    const ControlTemplate* box = t.find(kAdjustmentTextIdBase + i);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->kind, ControlKind::Edit);
    EXPECT_TRUE(box->disabled);
    EXPECT_EQ((std::array{box->x, box->y, box->cx, box->cy}),
              (std::array{130 + column, 22 + row, 32, 12}));
    const ControlTemplate* slider = t.find(kAdjustmentSliderIdBase + i);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->kind, ControlKind::Trackbar);
    // The slider has no exact position here; it only has to lie inside the group and end before
    // the value box starts.
    EXPECT_GT(slider->x, g.x);
    EXPECT_LT(slider->x + slider->cx, box->x);
    EXPECT_GT(slider->y, g.y);
    EXPECT_LT(slider->y + slider->cy, g.y + g.cy);
  }
  const ControlTemplate* ok = t.find(kIdOk);
  const ControlTemplate* cancel = t.find(kIdCancel);
  // Stops the test before the null pointers would be read below.
  ASSERT_TRUE(ok && cancel);
  EXPECT_EQ(ok->text, "OK");
  EXPECT_EQ(cancel->text, "Cancel");
  EXPECT_EQ((std::array{ok->x, ok->y, ok->cx, ok->cy}), (std::array{90, 186, 40, 14}));
  EXPECT_EQ((std::array{cancel->x, cancel->y, cancel->cx, cancel->cy}),
            (std::array{220, 186, 40, 14}));
}

TEST_F(ColorAdjustmentDialogTest, OpensNeutralAndPreviewsOncePerText) {
  run([&](FakeDialog& d) {
    const char* texts[] = {"0.5", "0.5", "0.5", "0.5", "0.5", "0.5", "0.0", "1.0"};
    const int maxima[] = {510, 510, 510, 510, 510, 510, 510, 998};
    // Position 255 of 510 stands for 0.5. Hue rests at 0, and gamma rests at 99 of 998, which
    // stands for 1.0.
    const int positions[] = {255, 255, 255, 255, 255, 255, 0, 99};
    for (int i = 0; i < 8; ++i) {
      const auto& slider = d.state().control(kAdjustmentSliderIdBase + i);
      EXPECT_EQ(d.itemText(kAdjustmentTextIdBase + i), texts[i]) << i;
      EXPECT_EQ(slider.minimum, 0) << i;
      EXPECT_EQ(slider.maximum, maxima[i]) << i;
      EXPECT_EQ(slider.position, positions[i]) << i;
    }
    // Opening sets eight value texts and each one previews once, yet eight neutral previews must
    // leave the display as it was.
    EXPECT_EQ(refreshes, 8);
    EXPECT_EQ(display, original);
    d.click(kIdCancel);
  });
}

TEST_F(ColorAdjustmentDialogTest, SlidersWriteTruncatedValues) {
  struct Move {
    int slot, position;
    const char* text;
  };
  // Texts are cut after five decimals, not rounded: 100 / 510 is 0.196078, expected as 0.19607.
  // Gamma runs from 0.01 in steps of 0.01, so positions 0, 99 and 998 mean 0.01, 1.00 and 9.99,
  // and each expected text lies one last digit below that.
  const Move moves[] = {{kBrightnessSlot, 100, "0.19607"}, {kContrastSlot, 510, "1.00000"},
                        {kHueSlot, 255, "0.50000"},        {kGammaSlot, 0, "0.00999"},
                        {kGammaSlot, 998, "9.98999"},      {kGammaSlot, 99, "0.99999"}};
  run([&](FakeDialog& d) {
    for (const Move& m : moves) {
      d.slide(kAdjustmentSliderIdBase + m.slot, m.position);
      EXPECT_EQ(d.itemText(kAdjustmentTextIdBase + m.slot), m.text) << m.slot << " " << m.position;
    }
    // Eight refreshes come from opening and one from each of the six moves.
    EXPECT_EQ(refreshes, 8 + 6);
    d.click(kIdCancel);
  });
}

TEST_F(ColorAdjustmentDialogTest, PreviewsEveryMoveOnTheDisplayOnly) {
  run([&](FakeDialog& d) {
    // Each preview has to start from the unedited picture. After the all-black and all-white
    // results, a preview built on the last display could not bring the original back at 255.
    d.slide(kBrightnessSlider, 0);
    EXPECT_EQ(display, Bitmap32(3, 2, 0));
    d.slide(kBrightnessSlider, 510);
    EXPECT_EQ(display, Bitmap32(3, 2, 0x00FFFFFF));
    d.slide(kBrightnessSlider, 255);  // "0.50000": runs, changes nothing
    EXPECT_EQ(d.itemText(kBrightnessText), "0.50000");
    EXPECT_EQ(display, original);
    d.slide(kGammaSlider, 0);
    EXPECT_NE(display, original);
    EXPECT_EQ(pixels, original);
    d.click(kIdCancel);
  });
}

TEST_F(ColorAdjustmentDialogTest, ANewTextInAValueBoxPreviews) {
  run([&](FakeDialog& d) {
    d.type(kBrightnessText, "0.00000");
    EXPECT_EQ(display, Bitmap32(3, 2, 0));
    EXPECT_EQ(refreshes, 9);
    d.type(kBrightnessText, "0.00000");  // the notification of a write that changed nothing
    EXPECT_EQ(refreshes, 9);
    d.click(kIdCancel);
  });
}

TEST_F(ColorAdjustmentDialogTest, OkKeepsThePreviewAndTheBuffers) {
  // OK must write into the buffers that already exist. Swapping the two vectors would give the
  // right contents but exchange these addresses.
  const uint32_t* pixelBuffer = pixels.pixels.data();
  const uint32_t* displayBuffer = display.pixels.data();
  Bitmap32 preview;
  EXPECT_EQ(run([&](FakeDialog& d) {
              d.slide(kAdjustmentSliderIdBase + kRedSlot, 0);
              // Copied while the dialog is open, because after OK the display holds the old
              // picture again.
              preview = display;
              d.click(kIdOk);
            }),
            1);
  EXPECT_EQ(pixels, preview);
  EXPECT_EQ(RedOf(pixels.pixels[0]), 0u);
  EXPECT_EQ(display, original);  // the state before the edit
  EXPECT_EQ(pixels.pixels.data(), pixelBuffer);
  EXPECT_EQ(display.pixels.data(), displayBuffer);
}

TEST_F(ColorAdjustmentDialogTest, OkWithoutMovesKeepsThePicture) {
  EXPECT_EQ(run([](FakeDialog& d) { d.click(kIdOk); }), 1);
  EXPECT_EQ(pixels, original);
  EXPECT_EQ(display, original);
}

TEST_F(ColorAdjustmentDialogTest, CancelAndCloseRestoreTheDisplay) {
  for (bool close : {false, true}) {
    EXPECT_EQ(run([&](FakeDialog& d) {
                d.slide(kAdjustmentSliderIdBase + kHueSlot, 170);
                d.slide(kAdjustmentSliderIdBase + kContrastSlot, 400);
                // Without a visible change here, the comparison after the dialog would prove
                // nothing about restoring.
                ASSERT_NE(display, original);
                close ? d.close() : d.click(kIdCancel);
              }),
              0);
    EXPECT_EQ(display, original) << close;
    EXPECT_EQ(pixels, original) << close;
  }
}

TEST_F(ColorAdjustmentDialogTest, ReopeningStartsNeutral) {
  run([](FakeDialog& d) {
    d.slide(kBrightnessSlider, 10);
    d.click(kIdOk);
  });
  const Bitmap32 afterFirst = pixels;
  run([&](FakeDialog& d) {
    EXPECT_EQ(d.itemText(kBrightnessText), "0.5");
    // The first OK left the display with the picture from before that edit, so this holds only if
    // opening brings the display up to the kept pixels.
    EXPECT_EQ(display, afterFirst);
    d.click(kIdOk);
  });
  EXPECT_EQ(pixels, afterFirst);
}

}  // namespace
}  // namespace pict
