/*
 * Lays out a small dialog with one number box and checks the number when OK is pressed. The count
 * goes out through the caller's reference, while the dialog's result tells OK, kIdOk, from Cancel,
 * 0.
 */
#include "app/dialogs/file_count_dialog.h"

#include "core/translation.h"

namespace pict {

DialogTemplate FileCountDialogTemplate() {
  DialogTemplate t;
  t.name = "ICON";
  t.caption = Tr("Dialog", "Icons/Cursors/GIFs");
  t.x = 82;
  t.y = 33;
  t.cx = 148;
  t.cy = 54;
  t.controls = {
      {kIdStatic, ControlKind::Static, Tr("Dialog", "Select Number of Files"), 10, 12, 93, 8},
      {kFileCountEdit, ControlKind::Edit, "", 113, 10, 25, 12},
      {kIdOk, ControlKind::PushButton, Tr("Dialog", "OK"), 10, 30, 40, 14},
      {kIdCancel, ControlKind::PushButton, Tr("Dialog", "Cancel"), 98, 30, 40, 14},
  };
  return t;
}

void FileCountDialog::onCommand(DialogContext& ctx, int id) {
  if (id == kIdCancel) {
    ctx.endDialog(0);
    return;
  }
  if (id != kIdOk) return;
  const auto count = ctx.itemInt(kFileCountEdit, false);
  const uint32_t value = count ? static_cast<uint32_t>(*count) : 0;  // no number reads as 0
  count_ = value;
  // With 2 or more the dialog ends; with 0 or 1 it beeps, puts a note in the status bar and stays
  // open for another try.
  if (value >= kMinComposedFiles) {
    ctx.endDialog(kIdOk);
    return;
  }
  platform_.beep();
  platform_.showStatusNote(Tr("StatusBar", kTooFewFilesNote.data()));
}

}  // namespace pict
