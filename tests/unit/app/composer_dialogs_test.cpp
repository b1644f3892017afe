/*
 * Checks the three composer dialogs on their own, without the frame or a real window. The
 * templates are compared with fixed captions, ids and positions. For the behaviour, a FakeDialog
 * joins a template to its procedure and plays the user: it opens, types, clicks and confirms. The
 * GIF and cursor procedures write into variables of the caller, some at the click and some at OK,
 * so the tests look at those variables as well as at whether the dialog closed.
 */
#include <gtest/gtest.h>

#include "app/dialogs/animated_cursor_dialog.h"
#include "app/dialogs/animated_gif_dialog.h"
#include "app/dialogs/file_count_dialog.h"
#include "support/scripted_platform.h"
#include "support/template_expectations.h"

namespace pict {
namespace {

using testing::FakeDialog;
using testing::ScriptedPlatform;

// Compares what the three dialogs have in common, the position 82, 33 and the 8 point font, along
// with the size given for each. The five numbers go into one vector so that a failure prints them
// together.
void ExpectFrame(const DialogTemplate& t, const char* name, const char* caption, int cx, int cy) {
  EXPECT_EQ(t.name, name);
  EXPECT_EQ(t.caption, caption);
  EXPECT_EQ(std::vector<int>({t.x, t.y, t.cx, t.cy, t.fontPointSize}),
            std::vector<int>({82, 33, cx, cy, 8}));
  EXPECT_EQ(t.fontName, "MS Sans Serif");
}

// Control ids are unique only within a dialog: 3073 is the check box of the GIF settings but the
// Loop button of the cursor settings, and 3074 is an edit field in one and a radio button in the
// other. An id constant therefore belongs with its own template. Labels and the group box have -1.
TEST(ComposerDialogs, TemplatesHoldTheirControlsWhereTheyBelong) {
  ExpectFrame(FileCountDialogTemplate(), "ICON", "Icons/Cursors/GIFs", 148, 54);
  testing::ExpectControls(FileCountDialogTemplate(),
                          {
                              {-1, ControlKind::Static, "Select Number of Files", 10, 12, 93, 8},
                              {3072, ControlKind::Edit, "", 113, 10, 25, 12},
                              {1, ControlKind::PushButton, "OK", 10, 30, 40, 14},
                              {2, ControlKind::PushButton, "Cancel", 98, 30, 40, 14},
                          });
  ExpectFrame(AnimatedGifDialogTemplate(), "ANIMGIF", "Animated GIF Settings", 150, 70);
  testing::ExpectControls(
      AnimatedGifDialogTemplate(),
      {
          {-1, ControlKind::Static, "Speed in hundredths of second", 10, 10, 100, 8},
          {3074, ControlKind::Edit, "", 120, 8, 20, 12},
          {3073, ControlKind::CheckBox, "Transparent", 50, 28, 50, 8},
          {1, ControlKind::DefPushButton, "OK", 55, 46, 40, 14},
      });
  ExpectFrame(AnimatedCursorDialogTemplate(), "ANIMATED", "Animated Cursor", 148, 108);
  testing::ExpectControls(AnimatedCursorDialogTemplate(),
                          {
                              {-1, ControlKind::GroupBox, "Sequence", 10, 10, 128, 46},
                              {3073, ControlKind::RadioButton, "Loop", 26, 24, 96, 8},
                              {3074, ControlKind::RadioButton, "Oscillate", 26, 40, 96, 8},
                              {-1, ControlKind::Static, "Rate X 1/60 Second", 10, 66, 93, 8},
                              {3072, ControlKind::Edit, "", 113, 64, 25, 12},
                              {1, ControlKind::PushButton, "OK", 10, 84, 40, 14},
                              {2, ControlKind::PushButton, "Cancel", 98, 84, 40, 14},
                          });
}

// Each typed text and whether OK closes the dialog with it.
struct Typed {
  const char* text;
  bool closes;
};

TEST(FileCountDialog, OkNeedsAtLeastTwoFiles) {
  // Spaces around a number are accepted, as in " 17 "; an empty field, other text and numbers
  // below 2 are not.
  const Typed cases[] = {{"", false},   {"0", false}, {"1", false},  {"x", false},
                         {"-3", false}, {"2", true},  {" 17 ", true}};
  for (const Typed& c : cases) {
    uint32_t count = 0;
    // A new platform for each case starts the beeps and notes from nothing, so one refusal must
    // give exactly one of each.
    ScriptedPlatform platform;
    FileCountDialog procedure(count, platform);
    FakeDialog dialog(FileCountDialogTemplate(), procedure, platform);
    dialog.open();
    EXPECT_EQ(dialog.confirm(kFileCountEdit, c.text), c.closes) << c.text;
    if (c.closes) {
      EXPECT_EQ(dialog.result(), kIdOk);
      EXPECT_TRUE(platform.statusNotes.empty());
    } else {
      // A refusal is heard and read: the beep, and the reason in the status bar.
      EXPECT_EQ(platform.beeps, 1) << c.text;
      EXPECT_EQ(platform.statusNotes,
                std::vector<std::string>{"A composition takes at least 2 files"});
    }
  }
  uint32_t count = 9;
  ScriptedPlatform platform;
  FileCountDialog procedure(count, platform);
  FakeDialog dialog(FileCountDialogTemplate(), procedure, platform);
  dialog.open();
  dialog.close();
  // Closing the window ends the dialog with 0, which differs from kIdOk, so a caller can tell it
  // from a confirmed count.
  EXPECT_EQ(dialog.result(), 0);
}

TEST(AnimatedGifDialog, TheBoxActsAtOnceAndOkNeedsADelayAFrameCanHold) {
  // The delay is held in 16 bits, so 65535 is the largest that fits; 65536 would wrap to 0, which
  // is itself refused.
  const Typed cases[] = {{"", false},   {"0", false}, {"65536", false},
                         {"-1", false}, {"1", true},  {"65535", true}};
  for (const Typed& c : cases) {
    bool transparent = true;
    uint16_t delay = 0;
    AnimatedGifDialog procedure(transparent, delay);
    ScriptedPlatform platform;
    FakeDialog dialog(AnimatedGifDialogTemplate(), procedure, platform);
    dialog.open();
    EXPECT_TRUE(dialog.isChecked(kAnimatedGifTransparentBox));
    dialog.click(kAnimatedGifTransparentBox);
    // The caller's flag has changed although OK has not been clicked yet.
    EXPECT_FALSE(transparent);
    dialog.pressEscape();  // there is no Cancel
    dialog.close();
    // Neither Escape nor closing the window ends this dialog; a valid delay and OK are the way
    // out.
    EXPECT_FALSE(dialog.ended());
    EXPECT_EQ(dialog.confirm(kAnimatedGifDelayEdit, c.text), c.closes) << c.text;
    if (c.closes) {
      // Compared as text, so a delay cut short or wrapped on its way into the 16 bits would show.
      EXPECT_EQ(std::to_string(delay), c.text);
    }
  }
}

TEST(AnimatedCursorDialog, TheSequenceChangesAtAClickAndOkNeedsARateOtherThanZero) {
  int sequence = kAnimatedCursorLoop;
  int32_t rate = 0;
  ScriptedPlatform platform;
  {
    // The sequence goes in as a button id and decides which radio button is checked at opening.
    AnimatedCursorDialog procedure(sequence, rate);
    FakeDialog dialog(AnimatedCursorDialogTemplate(), procedure, platform);
    dialog.open();
    EXPECT_TRUE(dialog.isChecked(kAnimatedCursorLoop));
    dialog.click(kAnimatedCursorOscillate);
    EXPECT_FALSE(dialog.isChecked(kAnimatedCursorLoop));
    dialog.click(kIdCancel);
    // Cancel gives 0, not the id of the Cancel button.
    EXPECT_EQ(dialog.result(), 0);
  }
  EXPECT_EQ(sequence, kAnimatedCursorOscillate);  // kept although the dialog was cancelled

  // Unlike the GIF delay, the rate may be negative: "-4" closes the dialog, while 0 and text that
  // is not a number keep it open.
  const Typed cases[] = {{"", false}, {"0", false}, {"ten", false}, {"-4", true}, {"12", true}};
  for (const Typed& c : cases) {
    AnimatedCursorDialog procedure(sequence, rate);
    FakeDialog dialog(AnimatedCursorDialogTemplate(), procedure, platform);
    dialog.open();
    // Each new dialog shares the sequence variable, so it opens at Oscillate, the choice left by
    // the cancelled dialog above.
    EXPECT_TRUE(dialog.isChecked(kAnimatedCursorOscillate));
    EXPECT_EQ(dialog.confirm(kAnimatedCursorRateEdit, c.text), c.closes) << c.text;
    if (c.closes) {
      EXPECT_EQ(std::to_string(rate), c.text);
    }
  }
}

}  // namespace
}  // namespace pict
