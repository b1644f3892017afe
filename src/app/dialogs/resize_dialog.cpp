/*
 * Shows a picture's present size and asks for a new one. RunResizeDialog runs the procedure:
 * onInit fills the boxes with the present size, and OK leads through confirm to ReadRequestedSize,
 * which either yields a checked size or explains the problem in a message box. The dialog ends
 * with 1 only once request_ holds a size, and RunResizeDialog relies on that when it returns the
 * request.
 */
#include "app/dialogs/resize_dialog.h"

#include "core/image_limits.h"
#include "core/translation.h"

namespace pict {

namespace {
constexpr const char* kCaption = PICT_TR_NOOP("Dialog", "Resize Bitmap");
}  // namespace

DialogTemplate ResizeDialogTemplate() {
  DialogTemplate t;
  t.name = "RESIZE";
  t.caption = Tr("Dialog", kCaption);
  t.x = 82;
  t.y = 33;
  t.cx = 148;
  t.cy = 122;
  t.controls = {
      {kIdStatic, ControlKind::GroupBox, Tr("Dialog", "Current Bitmap Size"), 10, 10, 128, 30},
      {kResizeCurrentSizeText, ControlKind::Static, "", 26, 24, 96, 8},
      {kIdStatic, ControlKind::GroupBox, Tr("Dialog", "New Bitmap Size"), 10, 48, 128, 42},
      {kResizeWidthEdit, ControlKind::Edit, "", 35, 70, 25, 12},
      {kResizeHeightEdit, ControlKind::Edit, "", 89, 70, 25, 12},
      {kIdStatic, ControlKind::Static, Tr("Dialog", "Width"), 31, 58, 32, 8},
      {kIdStatic, ControlKind::Static, Tr("Dialog", "Height"), 85, 58, 32, 8},
      {kIdOk, ControlKind::PushButton, Tr("Dialog", "OK"), 10, 98, 40, 14},
      {kIdCancel, ControlKind::PushButton, Tr("Dialog", "Cancel"), 98, 98, 40, 14},
  };
  return t;
}

std::string CurrentSizeText(int32_t width, int32_t height) {
  return Substitute(Tr("Dialog", "%1  x  %2  pixels"),
                    {std::to_string(width), std::to_string(height)});
}

void ResizeDialog::onInit(DialogContext& ctx) {
  ctx.setItemText(kResizeWidthEdit, std::to_string(width_));
  ctx.setItemText(kResizeHeightEdit, std::to_string(height_));
  ctx.setItemText(kResizeCurrentSizeText, CurrentSizeText(width_, height_));
}

void ResizeDialog::onCommand(DialogContext& ctx, int id) {
  if (id == kIdOk) {
    confirm(ctx);
  } else if (id == kIdCancel) {
    ctx.endDialog(0);
  }
}

std::optional<ResizeRequest> ReadRequestedSize(DialogContext& ctx, const char* caption) {
  // An empty box, a text that is not a whole number, 0 and a negative size all keep the dialog
  // open, with a word on why.
  const std::optional<int32_t> width = ctx.itemInt(kResizeWidthEdit, true);
  const std::optional<int32_t> height = ctx.itemInt(kResizeHeightEdit, true);
  // The two optionals are tested before they are read, so a box without a number cannot be
  // dereferenced. 640 and 0 fail here just as an empty box does.
  if (!width || !height || *width <= 0 || *height <= 0) {
    ctx.platform().messageBox(
        Tr("Message", "The width and the height must be positive whole numbers."), caption,
        MessageBoxButtons::Ok, MessageBoxIcon::Warning);
    return std::nullopt;
  }
  // The limits are checked only for sizes already known to be positive, and the message shown is
  // the one that CheckImageSize returns.
  if (const Status fits = CheckImageSize(*width, *height); !fits) {
    ctx.platform().messageBox(fits.error().message, caption, MessageBoxButtons::Ok,
                              MessageBoxIcon::Warning);
    return std::nullopt;
  }
  return ResizeRequest{*width, *height};
}

void ResizeDialog::confirm(DialogContext& ctx) {
  // A rejected size sets request_ back to nullopt, so the dialog stays open and no half-read size
  // is kept.
  request_ = ReadRequestedSize(ctx, Tr("Dialog", kCaption));
  if (request_) ctx.endDialog(1);
}

std::optional<ResizeRequest> RunResizeDialog(Platform& platform, int32_t width, int32_t height) {
  ResizeDialog dialog(width, height);
  if (platform.runDialog(ResizeDialogTemplate(), dialog) != 1) return std::nullopt;
  return dialog.request();
}

}  // namespace pict
