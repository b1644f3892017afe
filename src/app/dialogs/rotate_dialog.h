#pragma once
// The "Rotate Bitmap" dialog: the angle, and the background colour of the corners the turned
// picture leaves uncovered. The colour and the corner-colour check box take effect at once and
// stay even when the dialog is cancelled; the angle is kept only on OK.

#include <array>

#include "core/color.h"
#include "imageops/rotate/rotation_settings.h"
#include "platform/dialog.h"

namespace pict {

constexpr int kRotateAngleEdit = 3078;
constexpr int kRotateSelectColorButton = 3072;
constexpr int kRotateColorSwatch = 3073;
constexpr int kRotateTopLeftCheckBox = 3074;

// The template `ROTATE`.
DialogTemplate RotateDialogTemplate();

class RotateDialog : public DialogProcedure {
 public:
  // `customColors` are the colour chooser's sixteen custom colours, shared with the palette.
  RotateDialog(RotationSettings& settings, std::array<ColorRef, 16>& customColors)
      : settings_(settings), customColors_(customColors) {}

  void onInit(DialogContext& ctx) override;
  void onCommand(DialogContext& ctx, int id) override;

 private:
  void chooseBackground(DialogContext& ctx);
  void accept(DialogContext& ctx);

  RotationSettings& settings_;
  std::array<ColorRef, 16>& customColors_;
  ColorRef swatchColor_ = 0;
};

}  // namespace pict
