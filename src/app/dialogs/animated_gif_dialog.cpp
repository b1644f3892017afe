/*
 * Lays out the settings dialog and writes through references to the caller's variables: the
 * transparency at each click, the delay only when OK accepts it.
 */
#include "app/dialogs/animated_gif_dialog.h"

#include "core/translation.h"

namespace pict {

DialogTemplate AnimatedGifDialogTemplate() {
  DialogTemplate t;
  t.name = "ANIMGIF";
  t.caption = Tr("Dialog", "Animated GIF Settings");
  t.x = 82;
  t.y = 33;
  t.cx = 150;
  t.cy = 70;
  t.controls = {
      {kIdStatic, ControlKind::Static, Tr("Dialog", "Speed in hundredths of second"), 10, 10, 100,
       8},
      {kAnimatedGifDelayEdit, ControlKind::Edit, "", 120, 8, 20, 12},
      {kAnimatedGifTransparentBox, ControlKind::CheckBox, Tr("Dialog", "Transparent"), 50, 28, 50,
       8},
      {kIdOk, ControlKind::DefPushButton, Tr("Dialog", "OK"), 55, 46, 40, 14},
  };
  return t;
}

void AnimatedGifDialog::onInit(DialogContext& ctx) {
  // Only the box is filled in; the delay field keeps the template's empty text, so a number has to
  // be typed each time.
  ctx.setChecked(kAnimatedGifTransparentBox, transparent_);
}

void AnimatedGifDialog::onCommand(DialogContext& ctx, int id) {
  switch (id) {
    case kAnimatedGifTransparentBox:
      // The bool is the truth and the box is redrawn from it, so the two cannot drift apart.
      transparent_ = !transparent_;
      ctx.setChecked(id, transparent_);
      break;
    case kIdOk: {
      const auto delay = ctx.itemInt(kAnimatedGifDelayEdit, false);
      // The range is checked before the cast, since 65536 would otherwise wrap to 0 in 16 bits.
      if (!delay || *delay == 0 || *delay > UINT16_MAX) break;
      delay_ = static_cast<uint16_t>(*delay);
      ctx.endDialog(kIdOk);
      break;
    }
    default:
      break;  // Escape and the title bar's close ask for Cancel, which this dialog does not have
  }
}

}  // namespace pict
