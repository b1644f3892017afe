/*
 * Lays out the dialog and carries the user's choices into two variables owned by the caller, which
 * must outlive it. The sequence follows each click, while the rate waits for a valid OK.
 */
#include "app/dialogs/animated_cursor_dialog.h"

#include "core/translation.h"

namespace pict {

DialogTemplate AnimatedCursorDialogTemplate() {
  DialogTemplate t;
  t.name = "ANIMATED";
  t.caption = Tr("Dialog", "Animated Cursor");
  t.x = 82;
  t.y = 33;
  t.cx = 148;
  t.cy = 108;
  ControlTemplate loop{
      kAnimatedCursorLoop, ControlKind::RadioButton, Tr("Dialog", "Loop"), 26, 24, 96, 8};
  // Loop is built apart from the list so that it can be marked as the start of the radio group
  // that Oscillate continues.
  loop.groupStart = true;
  t.controls = {
      {kIdStatic, ControlKind::GroupBox, Tr("Dialog", "Sequence"), 10, 10, 128, 46},
      loop,
      {kAnimatedCursorOscillate, ControlKind::RadioButton, Tr("Dialog", "Oscillate"), 26, 40, 96,
       8},
      {kIdStatic, ControlKind::Static, Tr("Dialog", "Rate X 1/60 Second"), 10, 66, 93, 8},
      {kAnimatedCursorRateEdit, ControlKind::Edit, "", 113, 64, 25, 12},
      {kIdOk, ControlKind::PushButton, Tr("Dialog", "OK"), 10, 84, 40, 14},
      {kIdCancel, ControlKind::PushButton, Tr("Dialog", "Cancel"), 98, 84, 40, 14},
  };
  return t;
}

void AnimatedCursorDialog::onInit(DialogContext& ctx) {
  // Any stored value other than the Oscillate id shows as Loop, so exactly one button starts
  // checked; sequence_ itself is left as it was.
  const int chosen =
      sequence_ == kAnimatedCursorOscillate ? kAnimatedCursorOscillate : kAnimatedCursorLoop;
  ctx.setChecked(kAnimatedCursorLoop, chosen == kAnimatedCursorLoop);
  ctx.setChecked(kAnimatedCursorOscillate, chosen == kAnimatedCursorOscillate);
}

void AnimatedCursorDialog::onCommand(DialogContext& ctx, int id) {
  switch (id) {
    case kAnimatedCursorLoop:
    case kAnimatedCursorOscillate:
      sequence_ = id;
      break;
    case kIdCancel:
      ctx.endDialog(0);
      break;
    case kIdOk: {
      const auto rate = ctx.itemInt(kAnimatedCursorRateEdit, true);
      // No number or 0 keeps the dialog open and rate_ unchanged. A rate of 6 means 6/60, a tenth
      // of a second.
      if (!rate || *rate == 0) break;
      rate_ = *rate;
      ctx.endDialog(kIdOk);
      break;
    }
    default:
      break;
  }
}

}  // namespace pict
