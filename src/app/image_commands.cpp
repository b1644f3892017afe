/*
 * Turns a command id into an operation, applies it to the operand and hands the outcome to the
 * document. prepare asks any dialog and packs the answers into a closure; run applies that closure
 * at once, while another caller can keep it for later and then call finish itself. Colour
 * adjustment takes its own path, because its dialog works on the operand directly.
 */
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

// A range test on the enumerators' values: RotateCustom must stay the first Image command and
// ColorAdjustment the last, with no foreign id between them.
bool ImageCommands::Handles(CommandId id) {
  const int n = static_cast<int>(id);
  return (n >= static_cast<int>(CommandId::RotateCustom) &&
          n <= static_cast<int>(CommandId::ColorAdjustment));
}

// Color Adjustment branches off before prepare, which has no operation for it. A nullopt from
// prepare ends the command with neither apply nor finish called.
void ImageCommands::run(CommandId id, Operand& operand) {
  if (id == CommandId::ColorAdjustment) return adjustColors(operand);
  const std::optional<Operation> operation = prepare(id, operand);
  if (operation) finish(*operation, operand, operation->apply(operand));
}

// The closures capture their settings by value and receive the operand as an argument, so an
// operation can outlive this call and run on another operand.
std::optional<ImageCommands::Operation> ImageCommands::prepare(CommandId id,
                                                               const Operand& operand) {
  const auto turn = [](QuarterTurn quarterTurn) {
    return Operation{[quarterTurn](Operand& target) {
                       ApplyQuarterTurn(target, quarterTurn, false);
                       return Status::Ok();
                     },
                     true};
  };
  const auto colorized = [](ColorizedFilter filter) {
    return Operation{[filter](Operand& target) { return ApplyColorizedFilter(target, filter); },
                     true};
  };
  switch (id) {
    case CommandId::Rotate90:
      return turn(QuarterTurn::Rotate90);
    case CommandId::Rotate180:
      return turn(QuarterTurn::Rotate180);
    case CommandId::Rotate270:
      return turn(QuarterTurn::Rotate270);
    case CommandId::RotateCustom: {
      RotateDialog dialog(state_.rotation, state_.colorDialog.customColors);
      if (platform_.runDialog(RotateDialogTemplate(), dialog) != kIdOk) return std::nullopt;
      // The settings are copied after OK, so later changes to state_.rotation do not reach an
      // operation that is still waiting or running.
      return Operation{
          [settings = state_.rotation](Operand& target) { return RotateByAngle(target, settings); },
          true};
    }
    case CommandId::Resize: {
      const auto request = RunResizeDialog(platform_, operand.width(), operand.height());
      if (!request) return std::nullopt;
      return Operation{[width = request->width, height = request->height](Operand& target) {
                         return ResizeOperandTo(target, width, height);
                       },
                       true};
    }
    case CommandId::EdgeDetectionColorized:
      return colorized(ColorizedFilter::EdgeDetection);
    case CommandId::EmbossColorized:
      return colorized(ColorizedFilter::Emboss);
    default:
      break;
  }
  // Negative, for example, matches the fifth entry and yields an operation with resizes false, so
  // finish keeps the operand's size.
  for (const EffectCommand& command : kEffectCommands) {
    if (command.id != id) continue;
    return Operation{[effect = command.effect](Operand& target) {
                       ApplyEffect(target, effect);
                       return Status::Ok();
                     },
                     false};
  }
  return std::nullopt;
}

// The dialog's callback redraws the view while it is open. After OK the operand is finished in
// place; the redraw that follows runs after a cancel too, and a memory shortage is reported once
// the dialog has closed.
void ImageCommands::adjustColors(Operand& operand) {
  ColorAdjustmentDialog dialog(operand, [this] { document_.refreshZoomedView(); });
  if (platform_.runDialog(ColorAdjustmentTemplate(), dialog) == kIdOk)
    document_.finishOperandInPlace(operand);
  document_.refreshZoomedView();
  if (dialog.ranOutOfMemory()) ShowOutOfMemory(platform_);
}

// The status is tested first, so a refused operation reaches neither finishing call.
void ImageCommands::finish(const Operation& operation, Operand& operand, const Status& status) {
  if (!status.ok()) {
    ShowError(platform_, status.error());
    return;
  }
  // A quarter turn makes a 300 by 200 operand 200 by 300, which the in-place finish, meant for an
  // unchanged size, could not take.
  if (operation.resizes)
    document_.finishOperandResized(operand);
  else
    document_.finishOperandInPlace(operand);
}

}  // namespace pict
