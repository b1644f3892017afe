/*
 * Asks for the step of a rotation series and describes the save chooser that can follow. The step
 * reaches the caller through a reference, written only when OK finds a usable number, so Cancel
 * leaves the caller's value as it was.
 */
#include "app/dialogs/multiple_rotation_dialog.h"

#include "core/translation.h"

namespace pict {

DialogTemplate MultipleRotationDialogTemplate() {
  DialogTemplate t;
  t.name = "MULTIPLE";
  t.caption = Tr("Dialog", "Rotate Bitmaps");
  t.x = 82;
  t.y = 33;
  t.cx = 148;
  t.cy = 54;
  t.controls = {
      {kIdStatic, ControlKind::Static, Tr("Dialog", "Set Step Size in  Degrees"), 10, 12, 93, 8},
      {kMultipleRotationStepEdit, ControlKind::Edit, "", 113, 10, 25, 12},
      {kIdOk, ControlKind::PushButton, Tr("Dialog", "OK"), 10, 30, 40, 14},
      {kIdCancel, ControlKind::PushButton, Tr("Dialog", "Cancel"), 98, 30, 40, 14},
  };
  return t;
}

FileDialogRequest RotationSeriesSaveRequest() {
  FileDialogRequest request;
  request.filters = {{Tr("Filter", "Bitmap"), "*.bmp"}};
  request.defaultExtension = "bmp";
  return request;  // the file name starts empty
}

void MultipleRotationDialog::onCommand(DialogContext& ctx, int id) {
  if (id == kIdCancel) {
    ctx.endDialog(0);
    return;
  }
  if (id != kIdOk) return;
  auto step = ctx.itemInt(kMultipleRotationStepEdit, true);
  // Tests for a missing number before reading it. A step of -15 passes, since the box is read as
  // signed; 0 would never turn the picture.
  if (!step || *step == 0) return;
  step_ = *step;
  ctx.endDialog(1);
}

}  // namespace pict
