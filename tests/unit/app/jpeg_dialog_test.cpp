/*
 * Checks the JPEG options dialog: where its controls stand, what it shows when opened, and how
 * clicks and slider moves change the options. The procedure is bound to one JpegOptions and writes
 * to it at once, so the tests set and read that object directly. OK ends the dialog, while Escape
 * and the close box leave it open with earlier changes in place. The last test carries the options
 * through a greyscale encoding into a second showing.
 */
#include "app/dialogs/jpeg_dialog.h"

#include <gtest/gtest.h>

#include "support/fake_dialog.h"
#include "support/scripted_platform.h"

namespace pict {
namespace {

using testing::FakeDialog;
using testing::ScriptedPlatform;

struct Placement {
  int id;
  ControlKind kind;
  const char* text;
  int x, y, cx, cy;
};

TEST(JpegDialogTemplate, ControlsWhereTheResourcePutsThem) {
  const DialogTemplate t = JpegDialogTemplate();
  EXPECT_EQ(t.name, "JPEG");
  EXPECT_EQ(t.caption, "JPEG Settings");
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ((std::array{t.x, t.y, t.cx, t.cy}), (std::array{82, 33, 120, 150}));
  EXPECT_EQ(t.fontPointSize, 8);
  EXPECT_EQ(t.fontName, "MS Sans Serif");
  EXPECT_EQ(t.find(kIdCancel), nullptr);  // there is no Cancel

  const Placement expected[] = {
      {kIdStatic, ControlKind::GroupBox, "Quality", 10, 10, 100, 34},
      {3074, ControlKind::Edit, "", 86, 22, 16, 12},
      {3075, ControlKind::Trackbar, "", 15, 23, 67, 12},  // (22, 37), 100 x 20 pixels
      {kIdStatic, ControlKind::GroupBox, "SubSampling", 10, 54, 100, 44},
      {3072, ControlKind::RadioButton, "4:1:1", 18, 66, 82, 8},
      {3073, ControlKind::RadioButton, "4:4:4", 18, 82, 82, 8},
      {3076, ControlKind::CheckBox, "GreyScale", 37, 108, 46, 8},
      {kIdOk, ControlKind::DefPushButton, "OK", 40, 126, 40, 14},
  };
  // The loop below indexes both lists together, so a different count has to stop the test here.
  ASSERT_EQ(t.controls.size(), std::size(expected));
  for (size_t i = 0; i < t.controls.size(); ++i) {
    const ControlTemplate& c = t.controls[i];
    const Placement& e = expected[i];
    EXPECT_EQ(c.id, e.id) << i;
    EXPECT_EQ(c.kind, e.kind) << i;
    EXPECT_EQ(c.text, e.text) << i;
    EXPECT_EQ((std::array{c.x, c.y, c.cx, c.cy}), (std::array{e.x, e.y, e.cx, e.cy})) << i;
  }
  // The quality is set with the slider, and the disabled edit only displays it.
  EXPECT_TRUE(t.find(3074)->disabled);
  EXPECT_TRUE(t.find(3072)->groupStart);
}

class JpegDialogTest : public ::testing::Test {
 protected:
  // An earlier dialog is destroyed and a new one built on the same procedure and options, so a
  // test can change options_ and open again.
  FakeDialog& open() {
    dialog_.emplace(JpegDialogTemplate(), procedure_, platform_);
    dialog_->open();
    return *dialog_;
  }

  ScriptedPlatform platform_;
  JpegOptions options_;
  // Bound to options_, so it has to be declared after it.
  JpegDialog procedure_{options_};
  std::optional<FakeDialog> dialog_;
};

TEST_F(JpegDialogTest, OpensShowingTheOptions) {
  FakeDialog& d = open();
  const testing::ControlState& bar = d.state().control(3075);
  EXPECT_EQ((std::array{bar.minimum, bar.maximum, bar.position}), (std::array{0, 100, 90}));
  EXPECT_EQ(d.itemText(3074), "90");
  EXPECT_TRUE(d.isChecked(3072));
  EXPECT_FALSE(d.isChecked(3073));
  EXPECT_FALSE(d.isChecked(3076));

  // All three values differ from the defaults, so controls that were not filled in again would be
  // noticed.
  options_ = JpegOptions{35, JpegSampling::k444, true};
  FakeDialog& again = open();
  EXPECT_EQ(again.state().control(3075).position, 35);
  EXPECT_EQ(again.itemText(3074), "35");
  EXPECT_FALSE(again.isChecked(3072));
  EXPECT_TRUE(again.isChecked(3073));
  EXPECT_TRUE(again.isChecked(3076));
}

TEST_F(JpegDialogTest, EveryChangeTakesEffectAtOnce) {
  FakeDialog& d = open();
  d.slide(3075, 42);
  EXPECT_EQ(options_.quality, 42);
  EXPECT_EQ(d.itemText(3074), "42");
  // The lowest position must show as "0", not as an empty text.
  d.slide(3075, 0);
  EXPECT_EQ(options_.quality, 0);
  EXPECT_EQ(d.itemText(3074), "0");
  d.click(3073);
  EXPECT_EQ(options_.sampling, JpegSampling::k444);
  d.click(3072);
  EXPECT_EQ(options_.sampling, JpegSampling::k411);
  d.click(3076);
  EXPECT_TRUE(options_.greyscale);
  d.click(3076);
  EXPECT_FALSE(options_.greyscale);
  EXPECT_FALSE(d.ended());
  d.click(kIdOk);
  ASSERT_TRUE(d.ended());
  EXPECT_EQ(d.result(), kIdOk);
}

TEST_F(JpegDialogTest, EscapeAndCloseNeitherChangeNorEnd) {
  FakeDialog& d = open();
  d.slide(3075, 55);
  d.click(3076);
  d.pressEscape();
  d.close();
  EXPECT_FALSE(d.ended());
  EXPECT_EQ(options_.quality, 55);  // what was changed before stays changed
  EXPECT_TRUE(options_.greyscale);
  EXPECT_EQ(options_.sampling, JpegSampling::k411);
}

TEST(ShowJpegDialog, GreyscaleSaveShowsFullResolutionNextTime) {
  ScriptedPlatform platform;
  JpegOptions options;
  platform.dialogScripts["JPEG"].push_back([](FakeDialog& d) {
    d.click(3076);  // greyscale on, "4:1:1" still selected
    d.click(kIdOk);
  });
  // Starts as false, so the test also fails if the second script never runs.
  bool fullResolutionShown = false;
  platform.dialogScripts["JPEG"].push_back([&](FakeDialog& d) {
    fullResolutionShown = d.isChecked(3073) && !d.isChecked(3072);
    d.click(kIdOk);
  });
  ShowJpegDialog(platform, options);
  ASSERT_TRUE(EncodeJpeg(Bitmap32(3, 3), options).ok());
  // Called after the encoding, this is what makes the next dialog select "4:4:4", although the
  // user had left "4:1:1" selected.
  RememberGreyscaleSampling(options);
  ShowJpegDialog(platform, options);
  EXPECT_TRUE(fullResolutionShown);
  EXPECT_EQ(platform.dialogsRun, (std::vector<std::string>{"JPEG", "JPEG"}));
}

}  // namespace
}  // namespace pict
