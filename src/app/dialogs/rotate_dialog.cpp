/*
 * Edits the rotation settings in place through a dialog. onInit shows the angle text, the check
 * box and the background colour; the colour chooser and the check box write to the settings as
 * soon as they are used, whereas the angle is stored by accept, and only after it has parsed. The
 * background lives in two forms, a pixel in the settings and a ColorRef in swatchColor_, which
 * have to change together.
 */
#include "app/dialogs/rotate_dialog.h"

#include <string>

#include "core/translation.h"
#include "imageops/decimal_text.h"
#include "platform/platform.h"

namespace pict {

DialogTemplate RotateDialogTemplate() {
  DialogTemplate t;
  t.name = "ROTATE";
  t.caption = Tr("Dialog", "Rotate Bitmap");
  t.x = 82;
  t.y = 33;
  t.cx = 132;
  t.cy = 110;
  t.controls = {
      {kRotateAngleEdit, ControlKind::Edit, "", 10, 10, 39, 12},
      {kIdStatic, ControlKind::Static, Tr("Dialog", "Angle (-360.0 - 360.0)"), 54, 12, 68, 8},
      {kIdStatic, ControlKind::GroupBox, Tr("Dialog", "Set Background Color"), 10, 30, 112, 48},
      {kRotateSelectColorButton, ControlKind::PushButton, Tr("Dialog", "Select"), 58, 44, 40, 12},
      {kRotateColorSwatch, ControlKind::ColorSwatch, "", 32, 44, 14, 12},
      {kRotateTopLeftCheckBox, ControlKind::CheckBox, Tr("Dialog", "Use Top Left Corner Color"), 18,
       62, 94, 8},
      {kIdOk, ControlKind::PushButton, Tr("Dialog", "OK"), 10, 86, 40, 14},
      {kIdCancel, ControlKind::PushButton, Tr("Dialog", "Cancel"), 82, 86, 40, 14},
  };
  return t;
}

void RotateDialog::onInit(DialogContext& ctx) {
  ctx.setChecked(kRotateTopLeftCheckBox, settings_.useTopLeftColor);
  ctx.setItemText(kRotateAngleEdit, settings_.rotationAngleText);
  // The chooser and the swatch work with a ColorRef, so the stored pixel is converted once here
  // and kept for the next time the chooser opens.
  swatchColor_ = ColorRefFromPixel(settings_.rotationBackground);
  ctx.setSwatchColor(kRotateColorSwatch, swatchColor_);
}

void RotateDialog::onCommand(DialogContext& ctx, int id) {
  switch (id) {
    case kRotateSelectColorButton:
      chooseBackground(ctx);
      break;
    case kRotateTopLeftCheckBox:
      settings_.useTopLeftColor = !settings_.useTopLeftColor;
      break;
    case kIdOk:
      accept(ctx);
      break;
    case kIdCancel:
      ctx.endDialog(0);
      break;
    default:
      break;
  }
}

void RotateDialog::chooseBackground(DialogContext& ctx) {
  auto chosen = ctx.platform().chooseColor(swatchColor_, customColors_);
  // A cancelled chooser leaves the settings and the swatch as they were.
  if (!chosen) return;
  // The chooser's alpha stays: the corners the rotation uncovers may be transparent.
  swatchColor_ = *chosen;
  settings_.rotationBackground = PixelFromColorRef(swatchColor_);
  ctx.setSwatchColor(kRotateColorSwatch, swatchColor_);
}

void RotateDialog::accept(DialogContext& ctx) {
  std::string text = ctx.itemText(kRotateAngleEdit);
  // The text is cut before it is parsed, so that the text checked, the text quoted in the message
  // and the text stored are the same.
  if (text.size() > kMaxRotationAngleTextLength) text.resize(kMaxRotationAngleTextLength);
  // An angle the rotation could not read would otherwise only fail after the dialog is gone.
  if (!ParseDecimal(text)) {
    ctx.platform().messageBox(
        Substitute(Tr("Message",
                      "\"%1\" is not an angle. Type a number of degrees such as 30 "
                      "or -12.5, without blanks or an exponent."),
                   {text}),
        Tr("Dialog", "Rotate Bitmap"), MessageBoxButtons::Ok, MessageBoxIcon::Warning);
    return;
  }
  // The angle is kept as the typed text, not as the parsed number; the parse above serves only as
  // a check.
  settings_.rotationAngleText = text;
  ctx.endDialog(1);
}

}  // namespace pict
