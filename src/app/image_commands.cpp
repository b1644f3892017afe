#include "app/image_commands.h"

#include <array>

#include "app/dialogs/color_adjustment_dialog.h"
#include "app/dialogs/resize_dialog.h"
#include "app/dialogs/rotate_dialog.h"
#include "imageops/colorized/colorized_filters.h"
#include "imageops/resize/resize_operand.h"
#include "imageops/rotate/rotate_by_angle.h"
#include "imageops/transforms/effect_command.h"
#include "imageops/transforms/quarter_turn.h"

namespace pict {
namespace {

struct EffectCommand {
  CommandId id;
  Effect effect;
};

// The effects, flips and colour switches, which keep the size.
constexpr std::array<EffectCommand, 12> kEffectCommands = {{
    {CommandId::EdgeDetection, Effect::EdgeDetection},
    {CommandId::Emboss, Effect::Emboss},
    {CommandId::GreyScaleAverage, Effect::GreyscaleAverage},
    {CommandId::GreyScaleYuv, Effect::GreyscaleLuma},
    {CommandId::Negative, Effect::Negative},
    {CommandId::FlipHorizontal, Effect::FlipHorizontal},
    {CommandId::FlipVertical, Effect::FlipVertical},
    {CommandId::SwitchRbg, Effect::SwitchToRbg},
    {CommandId::SwitchGrb, Effect::SwitchToGrb},
    {CommandId::SwitchGbr, Effect::SwitchToGbr},
    {CommandId::SwitchBgr, Effect::SwitchToBgr},
    {CommandId::SwitchBrg, Effect::SwitchToBrg},
}};

}  // namespace

bool ImageCommands::Handles(CommandId id) {
  const int n = static_cast<int>(id);
  return (n >= static_cast<int>(CommandId::RotateCustom) &&
          n <= static_cast<int>(CommandId::ColorAdjustment));
}

void ImageCommands::run(CommandId id, Operand& operand) {
  switch (id) {
    case CommandId::Rotate90:
      turn(operand, QuarterTurn::Rotate90);
      return;
    case CommandId::Rotate180:
      turn(operand, QuarterTurn::Rotate180);
      return;
    case CommandId::Rotate270:
      turn(operand, QuarterTurn::Rotate270);
      return;
    case CommandId::RotateCustom:
      rotateCustom(operand);
      return;
    case CommandId::Resize:
      resize(operand);
      return;
    case CommandId::EdgeDetectionColorized:
      finishResized(operand, ApplyColorizedFilter(operand, ColorizedFilter::EdgeDetection));
      return;
    case CommandId::EmbossColorized:
      finishResized(operand, ApplyColorizedFilter(operand, ColorizedFilter::Emboss));
      return;
    case CommandId::ColorAdjustment:
      adjustColors(operand);
      return;
    default:
      break;
  }
  for (const EffectCommand& command : kEffectCommands) {
    if (command.id != id) continue;
    ApplyEffect(operand, command.effect);
    document_.finishOperandInPlace(operand);
    return;
  }
}

void ImageCommands::turn(Operand& operand, QuarterTurn quarterTurn) {
  ApplyQuarterTurn(operand, quarterTurn, false);
  document_.finishOperandResized(operand);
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
  ColorAdjustmentDialog dialog(operand, [this] { document_.refreshZoomedView(); });
  if (platform_.runDialog(ColorAdjustmentTemplate(), dialog) == kIdOk)
    document_.finishOperandInPlace(operand);
  document_.refreshZoomedView();
  if (dialog.ranOutOfMemory()) ShowOutOfMemory(platform_);
}

void ImageCommands::finishResized(Operand& operand, const Status& status) {
  if (!status.ok()) {
    ShowError(platform_, status.error());
    return;
  }
  document_.finishOperandResized(operand);
}

}  // namespace pict
