/*
 * Lets the user switch two GIF options in a dialog that works directly on the caller's GifOptions.
 * RunGifDialog builds the template and runs the procedure over the options; onInit copies them
 * into the check boxes, and each click flips the option and then its box. The caller needs no
 * result, as the options already hold the choice.
 */
#include "app/dialogs/gif_dialog.h"

#include "core/translation.h"

namespace pict {

DialogTemplate GifDialogTemplate() {
  DialogTemplate t;
  t.name = "GIF";
  t.caption = Tr("Dialog", "GIF Settings");
  t.x = 82;
  t.y = 33;
  t.cx = 120;
  t.cy = 70;
  t.fontPointSize = 8;
  t.fontName = "MS Sans Serif";
  t.controls = {
      {kGifInterlaceBox, ControlKind::CheckBox, Tr("Dialog", "InterLace"), 35, 10, 50, 8},
      {kGifTransparentBox, ControlKind::CheckBox, Tr("Dialog", "Transparent"), 35, 28, 50, 8},
      {kIdOk, ControlKind::DefPushButton, Tr("Dialog", "OK"), 40, 46, 40, 14},
  };
  return t;
}

void GifDialog::onInit(DialogContext& ctx) {
  ctx.setChecked(kGifInterlaceBox, options_.interlace);
  ctx.setChecked(kGifTransparentBox, options_.transparent);
}

void GifDialog::onCommand(DialogContext& ctx, int id) {
  switch (id) {
    case kGifInterlaceBox:
      // The option is flipped first and the box is then set from it, so the two cannot drift
      // apart.
      options_.interlace = !options_.interlace;
      ctx.setChecked(id, options_.interlace);
      break;
    case kGifTransparentBox:
      options_.transparent = !options_.transparent;
      ctx.setChecked(id, options_.transparent);
      break;
    case kIdOk:
      ctx.endDialog(kIdOk);
      break;
    default:
      break;  // Escape and the title bar's close ask for Cancel, which this dialog does not have
  }
}

void RunGifDialog(Platform& platform, GifOptions& options) {
  GifDialog procedure(options);
  platform.runDialog(GifDialogTemplate(), procedure);
}

}  // namespace pict
