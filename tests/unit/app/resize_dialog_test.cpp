/*
 * Tests the dialog that asks for a new bitmap size, without a window: a FakeDialog built from the
 * template drives the ResizeDialog procedure, and a ScriptedPlatform collects the message boxes.
 * The procedure gets the current size, fills the boxes on opening and holds a request once OK has
 * accepted the typed text. RunResizeDialog wraps these steps in one call, so its tests queue a
 * script under the template's name, RESIZE, before calling it.
 */
#include <gtest/gtest.h>

#include "app/dialogs/resize_dialog.h"
#include "support/fake_dialog.h"
#include "support/scripted_platform.h"
#include "support/template_expectations.h"

namespace pict {
namespace {

using testing::FakeDialog;
using testing::ScriptedPlatform;

// The ids matter as much as the layout: the tests below type the width into 3072 and the height
// into 3073, and read the current size from 3074.
TEST(ResizeDialogTemplate, HasTheControlsWhereTheyBelong) {
  const DialogTemplate t = ResizeDialogTemplate();
  EXPECT_EQ(t.name, "RESIZE");
  EXPECT_EQ(t.caption, "Resize Bitmap");
  EXPECT_EQ(std::tie(t.x, t.y, t.cx, t.cy), std::make_tuple(82, 33, 148, 122));
  EXPECT_EQ(t.fontPointSize, 8);
  EXPECT_EQ(t.fontName, "MS Sans Serif");
  testing::ExpectControls(
      t, {
             {kIdStatic, ControlKind::GroupBox, "Current Bitmap Size", 10, 10, 128, 30},
             {3074, ControlKind::Static, "", 26, 24, 96, 8},
             {kIdStatic, ControlKind::GroupBox, "New Bitmap Size", 10, 48, 128, 42},
             {3072, ControlKind::Edit, "", 35, 70, 25, 12},
             {3073, ControlKind::Edit, "", 89, 70, 25, 12},
             {kIdStatic, ControlKind::Static, "Width", 31, 58, 32, 8},
             {kIdStatic, ControlKind::Static, "Height", 85, 58, 32, 8},
             {1, ControlKind::PushButton, "OK", 10, 98, 40, 14},
             {2, ControlKind::PushButton, "Cancel", 98, 98, 40, 14},
         });
}

TEST(ResizeDialog, OpensWithTheCurrentSize) {
  ScriptedPlatform platform;
  ResizeDialog procedure(640, 480);
  FakeDialog dialog(ResizeDialogTemplate(), procedure, platform);
  dialog.open();
  EXPECT_EQ(dialog.itemText(3072), "640");
  EXPECT_EQ(dialog.itemText(3073), "480");
  EXPECT_EQ(dialog.itemText(3074), "640  x  480  pixels");
}

// One pair of typed texts and its outcome. Each row sets exactly one of the two flags: either OK
// ends the dialog with a request, or it shows one message and leaves none.
struct ConfirmCase {
  const char* width;
  const char* height;
  bool ends;
  bool warns;
};

// Every refusal says why; before, an empty box, 0 or a word kept the dialog open in silence.
TEST(ResizeDialog, OkAcceptsOnlyPositiveSizesWithinTheLimits) {
  // 65535 passes as a side, even with blanks around it, and 65536 does not. 20000 by 20000 keeps
  // both sides below that but makes 400,000,000 pixels, so the sides are not the only limit. Two
  // bad values at once, -10 and 0, still give a single message.
  const ConfirmCase cases[] = {
      {"200", "50", true, false},  {" 65535 ", "1024", true, false}, {"0", "50", false, true},
      {"200", "0", false, true},   {"wide", "50", false, true},      {"", "50", false, true},
      {"200", "1.5", false, true}, {"-10", "50", false, true},       {"200", "-1", false, true},
      {"65536", "1", false, true}, {"20000", "20000", false, true},  {"-10", "0", false, true},
  };
  for (const auto& c : cases) {
    // Built anew for each row, so that a message or request from one row cannot count in the next.
    ScriptedPlatform platform;
    ResizeDialog procedure(640, 480);
    FakeDialog dialog(ResizeDialogTemplate(), procedure, platform);
    dialog.open();
    dialog.type(3072, c.width);
    dialog.type(3073, c.height);
    dialog.click(kIdOk);
    const std::string what = std::string(c.width) + " x " + c.height;
    EXPECT_EQ(dialog.ended(), c.ends) << what;
    EXPECT_EQ(procedure.request().has_value(), c.ends) << what;
    ASSERT_EQ(platform.messages.size(), c.warns ? 1u : 0u) << what;
    if (c.warns) {
      EXPECT_EQ(platform.messages[0].caption, "Resize Bitmap");
    }
    if (c.ends) {
      EXPECT_EQ(dialog.result(), 1);
    }
  }
}

TEST(RunResizeDialog, ReturnsTheConfirmedSizeAfterACorrection) {
  ScriptedPlatform platform;
  platform.dialogScripts["RESIZE"].push_back([](FakeDialog& d) {
    d.type(3072, "0");
    d.click(kIdOk);  // explained, and the dialog stays open
    d.type(3072, "1280");
    d.click(kIdOk);
  });
  // The script never types a height, so the result keeps the 480 the box opened with.
  EXPECT_EQ(RunResizeDialog(platform, 640, 480), (ResizeRequest{1280, 480}));
}

TEST(RunResizeDialog, CancelAndCloseGiveNothing) {
  ScriptedPlatform platform;
  platform.dialogScripts["RESIZE"].push_back([](FakeDialog& d) {
    d.type(3072, "100");
    d.click(kIdCancel);
  });
  // Each of the two calls below needs a script of its own: the first cancels after typing, this
  // one closes the window.
  platform.dialogScripts["RESIZE"].push_back([](FakeDialog& d) { d.close(); });
  EXPECT_EQ(RunResizeDialog(platform, 640, 480), std::nullopt);
  EXPECT_EQ(RunResizeDialog(platform, 640, 480), std::nullopt);
}

}  // namespace
}  // namespace pict
