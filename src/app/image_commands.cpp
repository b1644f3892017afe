#include "app/image_commands.h"

#include "app/dialogs/color_adjustment_dialog.h"
#include "app/dialogs/resize_dialog.h"
#include "app/dialogs/rotate_dialog.h"
#include "imageops/colorized/colorized_filters.h"
#include "imageops/resize/resize_operand.h"
#include "imageops/rotate/rotate_by_angle.h"
#include "imageops/transforms/effect_command.h"
#include "imageops/transforms/quarter_turn.h"

namespace pict {

bool ImageCommands::Handles(CommandId id) {
  const int n = static_cast<int>(id);
  return (n >= static_cast<int>(CommandId::RotateCustom) &&
          n <= static_cast<int>(CommandId::ColorAdjustment));
}

void ImageCommands::run(CommandId id, Operand& operand) {
  const int n = static_cast<int>(id);
  switch (id) {
    case CommandId::Rotate90:
    case CommandId::Rotate180:
    case CommandId::Rotate270:
      ApplyQuarterTurnCommand(operand, n, false);
      document_.FinishOperandResized(operand);
      break;
    case CommandId::RotateCustom:
      rotateCustom(operand);
      break;
    case CommandId::Resize:
      resize(operand);
      break;
    case CommandId::EdgeDetectionColorized:
    case CommandId::EmbossColorized:
      finishResized(operand, ApplyColorizedFilter(operand, n));
      break;
    case CommandId::ColorAdjustment:
      adjustColors(operand);
      break;
    default:  // the effects, flips and colour switches keep the size
      ApplyEffect(operand, n);
      document_.FinishOperandInPlace(operand);
      break;
  }
}

void ImageCommands::rotateCustom(Operand& operand) {
  RotateDialog dialog(state_.rotation, state_.colorDialog.customColors);
  if (platform_.runDialog(RotateDialogTemplate(), dialog) != kIdOk) return;
  finishResized(operand, RotateByAngle(operand, state_.rotation));
}

void ImageCommands::resize(Operand& operand) {
  const auto request = RunResizeDialog(platform_, operand.width(), operand.height());
  if (!request) return;
  finishResized(operand, ResizeOperandTo(operand, request->width, request->height));
}

void ImageCommands::adjustColors(Operand& operand) {
  ColorAdjustmentDialog dialog(operand, [this] { document_.RefreshZoomedView(); });
  if (platform_.runDialog(ColorAdjustmentTemplate(), dialog) == kIdOk)
    document_.FinishOperandInPlace(operand);
  document_.RefreshZoomedView();
  if (dialog.ranOutOfMemory()) ShowOutOfMemory(platform_);
}

void ImageCommands::finishResized(Operand& operand, const Status& status) {
  if (!status.ok()) {
    ShowError(platform_, status.error());
    return;
  }
  document_.FinishOperandResized(operand);
}

}  // namespace pict
