#include "app/dialogs/jpeg_dialog.h"

#include <string>

#include "core/translation.h"

namespace pict {
namespace {

constexpr int kMinQuality = 0;
constexpr int kMaxQuality = 100;

// The trackbar is placed in pixels, at (22, 37) and 100 x 20, when the dialog opens. With the
// dialog font (8-point "MS Sans Serif", base units 6 x 13 pixels) that is this rectangle in
// dialog units: x * 4 / 6, y * 8 / 13.
constexpr int kTrackbarX = 15, kTrackbarY = 23, kTrackbarWidth = 67, kTrackbarHeight = 12;

}  // namespace

DialogTemplate JpegDialogTemplate() {
  DialogTemplate t;
  t.name = "JPEG";
  t.caption = Tr("Dialog", "JPEG Settings");
  t.x = 82;
  t.y = 33;
  t.cx = 120;
  t.cy = 150;
  t.controls = {
      {kIdStatic, ControlKind::GroupBox, Tr("Dialog", "Quality"), 10, 10, 100, 34},
      {kJpegQualityNumberId, ControlKind::Edit, "", 86, 22, 16, 12, /*disabled=*/true},
      {kJpegQualityTrackbarId, ControlKind::Trackbar, "", kTrackbarX, kTrackbarY, kTrackbarWidth,
       kTrackbarHeight},
      {kIdStatic, ControlKind::GroupBox, Tr("Dialog", "SubSampling"), 10, 54, 100, 44},
      {kJpegSampling411Id, ControlKind::RadioButton, "4:1:1", 18, 66, 82, 8, false,
       /*groupStart=*/true},
      {kJpegSampling444Id, ControlKind::RadioButton, "4:4:4", 18, 82, 82, 8},
      {kJpegGreyscaleId, ControlKind::CheckBox, Tr("Dialog", "GreyScale"), 37, 108, 46, 8},
      // Enter presses OK as in any dialog; Escape asks for a Cancel that does not exist.
      {kIdOk, ControlKind::DefPushButton, Tr("Dialog", "OK"), 40, 126, 40, 14},
  };
  return t;
}

void JpegDialog::onInit(DialogContext& ctx) {
  ctx.setTrackbarRange(kJpegQualityTrackbarId, kMinQuality, kMaxQuality);
  ctx.setTrackbarPos(kJpegQualityTrackbarId, options_.quality);
  ctx.setItemText(kJpegQualityNumberId, std::to_string(options_.quality));
  ctx.setChecked(kJpegSampling411Id, options_.sampling == JpegSampling::k411);
  ctx.setChecked(kJpegSampling444Id, options_.sampling == JpegSampling::k444);
  ctx.setChecked(kJpegGreyscaleId, options_.greyscale);
}

void JpegDialog::onCommand(DialogContext& ctx, int id) {
  switch (id) {
    case kJpegSampling411Id:
      options_.sampling = JpegSampling::k411;
      break;
    case kJpegSampling444Id:
      options_.sampling = JpegSampling::k444;
      break;
    case kJpegGreyscaleId:
      options_.greyscale = !options_.greyscale;
      break;
    case kIdOk:
      ctx.endDialog(kIdOk);
      break;
    default:  // Escape and closing change nothing and keep the dialog open
      break;
  }
}

void JpegDialog::onTrackbar(DialogContext& ctx, int id, int position) {
  if (id != kJpegQualityTrackbarId) return;
  options_.quality = position;
  ctx.setItemText(kJpegQualityNumberId, std::to_string(position));
}

void ShowJpegDialog(Platform& platform, JpegOptions& options) {
  JpegDialog dialog(options);
  platform.runDialog(JpegDialogTemplate(), dialog);
}

}  // namespace pict
