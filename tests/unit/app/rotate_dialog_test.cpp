/*
 * Tests the rotation dialog without a window: its layout, what it reads from the settings on
 * opening and what it writes back. The procedure works on the fixture's own RotationSettings, so
 * the tests look there for the outcome. A chosen colour and the corner toggle are written at once
 * and survive Cancel, while the angle text is written only when OK accepts it. The platform's
 * answers must be queued before the click that opens the colour chooser.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "app/dialogs/rotate_dialog.h"
#include "core/alpha.h"
#include "support/scripted_platform.h"
#include "support/template_expectations.h"

namespace pict {
namespace {

using testing::FakeDialog;
using testing::ScriptedPlatform;

TEST(RotateDialogTemplate, MatchesTheResource) {
  const DialogTemplate t = RotateDialogTemplate();
  EXPECT_EQ(t.name, "ROTATE");
  EXPECT_EQ(t.caption, "Rotate Bitmap");
  EXPECT_EQ(std::tie(t.x, t.y, t.cx, t.cy), std::make_tuple(82, 33, 132, 110));
  EXPECT_EQ(t.fontPointSize, 8);
  EXPECT_EQ(t.fontName, "MS Sans Serif");
  testing::ExpectControls(
      t, {
             {3078, ControlKind::Edit, "", 10, 10, 39, 12},
             {-1, ControlKind::Static, "Angle (-360.0 - 360.0)", 54, 12, 68, 8},
             {-1, ControlKind::GroupBox, "Set Background Color", 10, 30, 112, 48},
             {3072, ControlKind::PushButton, "Select", 58, 44, 40, 12},
             {3073, ControlKind::ColorSwatch, "", 32, 44, 14, 12},
             {3074, ControlKind::CheckBox, "Use Top Left Corner Color", 18, 62, 94, 8},
             {1, ControlKind::PushButton, "OK", 10, 86, 40, 14},
             {2, ControlKind::PushButton, "Cancel", 82, 86, 40, 14},
         });
}

// Each test gets fresh settings, platform and dialog. The dialog is left unopened so that a test
// can still change the settings or queue answers first.
class RotateDialogTest : public ::testing::Test {
 protected:
  RotateDialogTest() {
    // This body runs after the procedure and dialog members are built, so the values reach the
    // dialog only because it reads the settings on opening.
    settings.rotationAngleText = "12.5";
    // As a pixel this has red 0x11 in the highest colour byte. A ColorRef keeps red in the lowest,
    // so the swatch shows the same colour as 0x00332211.
    settings.rotationBackground = 0x00112233;
  }

  RotationSettings settings;
  std::array<ColorRef, 16> customColors{};
  ScriptedPlatform platform;
  // Members are initialised in the order they are declared, so the settings and custom colours
  // must stay above the procedure, and the procedure and platform above the dialog.
  RotateDialog procedure{settings, customColors};
  FakeDialog dialog{RotateDialogTemplate(), procedure, platform};
};

TEST_F(RotateDialogTest, OpensWithTheSettings) {
  settings.useTopLeftColor = true;
  dialog.open();
  EXPECT_EQ(dialog.itemText(kRotateAngleEdit), "12.5");
  EXPECT_TRUE(dialog.isChecked(kRotateTopLeftCheckBox));
  // The swatch takes the colour in the chooser's byte order.
  EXPECT_EQ(dialog.state().control(kRotateColorSwatch).color, 0x00332211u);
}

TEST_F(RotateDialogTest, OkKeepsTheAngleText) {
  dialog.open();
  dialog.type(kRotateAngleEdit, "-30.25");
  EXPECT_FALSE(dialog.ended());  // typing alone does nothing
  dialog.click(kIdOk);
  ASSERT_TRUE(dialog.ended());
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_EQ(settings.rotationAngleText, "-30.25");
}

TEST_F(RotateDialogTest, OkKeepsAtMostThirtyOneCharacters) {
  dialog.open();
  // Forty digits go in and 31 are kept. Digits alone are used so that the shortened text is still
  // a valid angle and OK accepts it.
  dialog.type(kRotateAngleEdit, std::string(40, '1'));
  dialog.click(kIdOk);
  EXPECT_EQ(settings.rotationAngleText, std::string(31, '1'));
}

TEST_F(RotateDialogTest, AngleThatIsNoNumberIsExplainedAndTheDialogStaysOpen) {
  dialog.open();
  // One text for each thing refused: an exponent, a unit after a blank, a leading plus and a
  // second point. Every refusal adds one message, hence the four below.
  for (const char* text : {"1e3", "30 deg", "+5", "1.2.3"}) {
    EXPECT_FALSE(dialog.confirm(kRotateAngleEdit, text)) << text;
  }
  ASSERT_EQ(platform.messages.size(), 4u);
  EXPECT_EQ(platform.messages[0].caption, "Rotate Bitmap");
  EXPECT_EQ(platform.messages[0].text,
            "\"1e3\" is not an angle. Type a number of degrees such as 30 or -12.5, without "
            "blanks or an exponent.");
  // None of the refused texts reached the settings, and the same dialog still accepts a good angle
  // afterwards.
  EXPECT_EQ(settings.rotationAngleText, "12.5");
  dialog.type(kRotateAngleEdit, "45");
  dialog.click(kIdOk);
  EXPECT_EQ(dialog.result(), 1);
}

TEST_F(RotateDialogTest, ChosenColourAndToggleOutliveCancelButTheAngleDoesNot) {
  platform.colorAnswers = {MakeColorRef(10, 20, 30)};
  dialog.open();
  dialog.click(kRotateSelectColorButton);
  // Checked before the dialog ends: the choice is stored on the click and does not wait for OK.
  EXPECT_EQ(settings.rotationBackground, MakePixel(10, 20, 30));
  EXPECT_EQ(dialog.state().control(kRotateColorSwatch).color, MakeColorRef(10, 20, 30));
  dialog.click(kRotateTopLeftCheckBox);
  EXPECT_TRUE(settings.useTopLeftColor);
  dialog.type(kRotateAngleEdit, "77");
  dialog.click(kIdCancel);
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_EQ(settings.rotationAngleText, "12.5");
  EXPECT_EQ(settings.rotationBackground, MakePixel(10, 20, 30));
  EXPECT_TRUE(settings.useTopLeftColor);

  // The next opening shows what was kept.
  FakeDialog again(RotateDialogTemplate(), procedure, platform);
  again.open();
  EXPECT_EQ(again.state().control(kRotateColorSwatch).color, MakeColorRef(10, 20, 30));
  EXPECT_TRUE(again.isChecked(kRotateTopLeftCheckBox));
  EXPECT_EQ(again.itemText(kRotateAngleEdit), "12.5");
}

// The rotation's fill may be transparent: the chooser's alpha reaches the swatch and the
// settings, whole or partial.
TEST_F(RotateDialogTest, ChosenColourKeepsItsAlpha) {
  // The same dialog is opened twice, so each round ends it with OK, which the untouched angle 12.5
  // allows. Alpha 0 would expose code that takes a zero alpha for no choice.
  for (const uint32_t alpha : {0u, 100u}) {
    const ColorRef chosen = WithAlpha(MakeColorRef(10, 20, 30), alpha);
    platform.colorAnswers = {chosen};
    dialog.open();
    dialog.click(kRotateSelectColorButton);
    EXPECT_EQ(settings.rotationBackground, MakePixelWithAlpha(10, 20, 30, alpha)) << alpha;
    EXPECT_EQ(dialog.state().control(kRotateColorSwatch).color, chosen) << alpha;
    dialog.click(kIdOk);
  }
}

TEST_F(RotateDialogTest, CancelledChooserChangesNothingAndTogglesAlternate) {
  // An empty answer stands for a chooser that was cancelled, so both the pixel in the settings and
  // the ColorRef in the swatch must stay as they were.
  platform.colorAnswers = {std::nullopt};
  dialog.open();
  dialog.click(kRotateSelectColorButton);
  EXPECT_EQ(settings.rotationBackground, 0x00112233u);
  EXPECT_EQ(dialog.state().control(kRotateColorSwatch).color, 0x00332211u);
  dialog.click(kRotateTopLeftCheckBox);
  dialog.click(kRotateTopLeftCheckBox);
  EXPECT_FALSE(settings.useTopLeftColor);
  // Closing the window gives 0, the same result as Cancel.
  dialog.close();
  EXPECT_EQ(dialog.result(), 0);
}

}  // namespace
}  // namespace pict
