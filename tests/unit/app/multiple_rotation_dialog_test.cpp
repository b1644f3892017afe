/*
 * Checks the dialog that asks for a rotation step, first as static data (its layout and the save
 * request that goes with it) and then in use. The fixture runs the real dialog procedure inside a
 * fake dialog, so a test types text, clicks and reads back the result. The accepted number arrives
 * in the fixture's own step variable.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "app/dialogs/multiple_rotation_dialog.h"
#include "support/scripted_platform.h"

namespace pict {
namespace {

using testing::FakeDialog;
using testing::ScriptedPlatform;

TEST(MultipleRotationDialogTemplate, MatchesTheResource) {
  const DialogTemplate t = MultipleRotationDialogTemplate();
  EXPECT_EQ(t.name, "MULTIPLE");
  EXPECT_EQ(t.caption, "Rotate Bitmaps");
  EXPECT_EQ(std::tie(t.x, t.y, t.cx, t.cy), std::make_tuple(82, 33, 148, 54));
  EXPECT_EQ(t.fontName, "MS Sans Serif");
  ASSERT_EQ(t.controls.size(), 4u);
  const auto& label = t.controls[0];
  EXPECT_EQ(std::tie(label.id, label.kind, label.text, label.x, label.y, label.cx, label.cy),
            std::make_tuple(-1, ControlKind::Static, std::string("Set Step Size in  Degrees"), 10,
                            12, 93, 8));
  const auto& edit = t.controls[1];
  EXPECT_EQ(std::tie(edit.id, edit.kind, edit.text, edit.x, edit.y, edit.cx, edit.cy),
            std::make_tuple(3072, ControlKind::Edit, std::string(), 113, 10, 25, 12));
  const auto& ok = t.controls[2];
  EXPECT_EQ(std::tie(ok.id, ok.text, ok.x, ok.y, ok.cx, ok.cy),
            std::make_tuple(1, std::string("OK"), 10, 30, 40, 14));
  const auto& cancel = t.controls[3];
  EXPECT_EQ(std::tie(cancel.id, cancel.text, cancel.x, cancel.y, cancel.cx, cancel.cy),
            std::make_tuple(2, std::string("Cancel"), 98, 30, 40, 14));
}

TEST(RotationSeriesSaveRequest, OffersBitmapsWithAnEmptyName) {
  const FileDialogRequest request = RotationSeriesSaveRequest();
  ASSERT_EQ(request.filters.size(), 1u);
  EXPECT_EQ(request.filters[0].description, "Bitmap");
  EXPECT_EQ(request.filters[0].patterns, "*.bmp");
  EXPECT_EQ(request.defaultExtension, "bmp");
  EXPECT_EQ(request.fileName, "");
  EXPECT_EQ(request.filterIndex, 1);
}

class MultipleRotationDialogTest : public ::testing::Test {
 protected:
  // Declared before the procedure, which is built from it and writes the confirmed value into it;
  // 15 is a starting value that none of the typed texts equals.
  int32_t step = 15;
  ScriptedPlatform platform;
  MultipleRotationDialog procedure{step};
  FakeDialog dialog{MultipleRotationDialogTemplate(), procedure, platform};
};

TEST_F(MultipleRotationDialogTest, OkNeedsANonZeroWholeNumber) {
  dialog.open();
  EXPECT_EQ(dialog.itemText(kMultipleRotationStepEdit), "");
  // Each text must be refused whole, leaving the dialog open for the next: 7.5 is not cut to 7,
  // and 99999999999 is above 2147483647, the largest value step can hold.
  for (const char* text : {"", "0", "-0", "abc", "7.5", "99999999999"}) {
    EXPECT_FALSE(dialog.confirm(kMultipleRotationStepEdit, text)) << '"' << text << '"';
  }
  EXPECT_EQ(step, 15);
  ASSERT_TRUE(dialog.confirm(kMultipleRotationStepEdit, "-20"));
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_EQ(step, -20);
}

TEST_F(MultipleRotationDialogTest, CancelAndCloseEndWithZero) {
  dialog.open();
  dialog.type(kMultipleRotationStepEdit, "30");
  dialog.click(kIdCancel);
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_EQ(step, 15);

  // The same procedure serves a second dialog, so nothing from the cancelled run may affect it.
  FakeDialog closed(MultipleRotationDialogTemplate(), procedure, platform);
  closed.open();
  closed.close();
  EXPECT_EQ(closed.result(), 0);
}

}  // namespace
}  // namespace pict
