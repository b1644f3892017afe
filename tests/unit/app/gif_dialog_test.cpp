/*
 * Checks the GIF options dialog in three ways: its template, its procedure inside a fake dialog,
 * and a whole run on a scripted platform. The procedure works directly on the GifOptions it was
 * given, so the tests can read the options after a click without waiting for the dialog to end. As
 * changes are not held back until OK, Escape and the close box leave them standing, and OK is what
 * ends the dialog.
 */
#include "app/dialogs/gif_dialog.h"

#include <gtest/gtest.h>

#include "support/scripted_platform.h"
#include "support/template_expectations.h"

namespace pict {
namespace {

using testing::FakeDialog;
using testing::ScriptedPlatform;

TEST(GifDialog, TemplateHasTheBoxesAndButtonWhereTheyBelong) {
  const DialogTemplate& t = GifDialogTemplate();
  EXPECT_EQ(t.name, "GIF");
  EXPECT_EQ(t.caption, "GIF Settings");
  EXPECT_EQ(std::vector<int>({t.x, t.y, t.cx, t.cy, t.fontPointSize}),
            std::vector<int>({82, 33, 120, 70, 8}));
  EXPECT_EQ(t.fontName, "MS Sans Serif");
  // Each row gives id, kind and text, then position and size in dialog units. OK is the only
  // button.
  testing::ExpectControls(t, {
                                 {3072, ControlKind::CheckBox, "InterLace", 35, 10, 50, 8},
                                 {3073, ControlKind::CheckBox, "Transparent", 35, 28, 50, 8},
                                 {1, ControlKind::DefPushButton, "OK", 40, 46, 40, 14},
                             });
}

TEST(GifDialog, OpensShowingTheOptionsInForce) {
  // All four combinations are tried, so swapped boxes or a box that ignores its option would show
  // up.
  for (const GifOptions start : {GifOptions{false, false}, GifOptions{true, false},
                                 GifOptions{false, true}, GifOptions{true, true}}) {
    GifOptions options = start;
    GifDialog procedure(options);
    ScriptedPlatform platform;
    FakeDialog dialog(GifDialogTemplate(), procedure, platform);
    dialog.open();
    EXPECT_EQ(dialog.isChecked(kGifInterlaceBox), start.interlace);
    EXPECT_EQ(dialog.isChecked(kGifTransparentBox), start.transparent);
  }
}

TEST(GifDialog, EveryClickTakesEffectAtOnceAndOnlyOkCloses) {
  GifOptions options;
  GifDialog procedure(options);
  ScriptedPlatform platform;
  FakeDialog dialog(GifDialogTemplate(), procedure, platform);
  dialog.open();

  dialog.click(kGifInterlaceBox);
  EXPECT_TRUE(options.interlace);
  EXPECT_FALSE(options.transparent);
  dialog.click(kGifTransparentBox);
  // The second click turns interlace off again and must leave transparency on.
  dialog.click(kGifInterlaceBox);
  EXPECT_FALSE(options.interlace);
  EXPECT_TRUE(options.transparent);
  EXPECT_EQ(dialog.isChecked(kGifInterlaceBox), false);
  EXPECT_EQ(dialog.isChecked(kGifTransparentBox), true);

  // Escape and the close box neither undo anything nor end the dialog.
  dialog.pressEscape();
  dialog.close();
  EXPECT_FALSE(dialog.ended());
  EXPECT_FALSE(options.interlace);
  EXPECT_TRUE(options.transparent);

  dialog.click(kIdOk);
  ASSERT_TRUE(dialog.ended());
  EXPECT_EQ(dialog.result(), kIdOk);
}

TEST(GifDialog, RunKeepsWhatTheUserChose) {
  ScriptedPlatform platform;
  // Interlace starts on and only the other box is clicked, so both must be on at the end. The
  // Escape in between must not throw the click away.
  platform.dialogScripts["GIF"].push_back([](FakeDialog& d) {
    d.click(kGifTransparentBox);
    d.pressEscape();
    d.click(kIdOk);
  });
  GifOptions options{true, false};
  RunGifDialog(platform, options);
  EXPECT_EQ(platform.dialogsRun, std::vector<std::string>{"GIF"});
  EXPECT_TRUE(options.interlace);
  EXPECT_TRUE(options.transparent);
}

}  // namespace
}  // namespace pict
