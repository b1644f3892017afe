/*
 * Shows the given width and height for editing and returns the size asked for, or nothing when the
 * dialog ends without one. The boxes share their ids with the resize dialog, which lets
 * ReadRequestedSize read them here too.
 */
#include "app/dialogs/attributes_dialog.h"

#include <string>

#include "core/translation.h"

namespace pict {
namespace {
// Only marked for translation here; Tr looks it up at each use, so the text follows the language
// set by then.
constexpr const char* kCaption = PICT_TR_NOOP("Dialog", "Attributes");
}  // namespace

DialogTemplate AttributesDialogTemplate() {
  DialogTemplate t;
  t.name = "ATTRIBUTES";
  t.caption = Tr("Dialog", kCaption);
  t.x = 82;
  t.y = 33;
  t.cx = 148;
  t.cy = 84;
  t.controls = {
      {kIdStatic, ControlKind::GroupBox, Tr("Dialog", "Attributes"), 10, 10, 128, 42},
      {kIdStatic, ControlKind::Static, Tr("Dialog", "Width"), 31, 20, 32, 8},
      {kIdStatic, ControlKind::Static, Tr("Dialog", "Height"), 85, 20, 32, 8},
      {kAttributesWidthEdit, ControlKind::Edit, "", 35, 32, 25, 12},
      {kAttributesHeightEdit, ControlKind::Edit, "", 89, 32, 25, 12},
      {kIdOk, ControlKind::PushButton, Tr("Dialog", "OK"), 10, 60, 40, 14},
      {kIdCancel, ControlKind::PushButton, Tr("Dialog", "Cancel"), 98, 60, 40, 14},
  };
  return t;
}

void AttributesDialog::onInit(DialogContext& ctx) {
  ctx.setItemText(kAttributesWidthEdit, std::to_string(width_));
  ctx.setItemText(kAttributesHeightEdit, std::to_string(height_));
}

void AttributesDialog::onCommand(DialogContext& ctx, int id) {
  if (id == kIdOk) {
    // Each OK replaces the last request. A refused size leaves it empty and the dialog open for
    // another try.
    request_ = ReadRequestedSize(ctx, Tr("Dialog", kCaption));
    if (request_) ctx.endDialog(1);
  } else if (id == kIdCancel) {
    ctx.endDialog(0);
  }
}

std::optional<ResizeRequest> RunAttributesDialog(Platform& platform, int32_t width,
                                                 int32_t height) {
  AttributesDialog dialog(width, height);
  // The dialog ends with 1 only after request_ has been filled, so a result of 1 always comes with
  // a size.
  if (platform.runDialog(AttributesDialogTemplate(), dialog) != 1) return std::nullopt;
  return dialog.request();
}

}  // namespace pict
