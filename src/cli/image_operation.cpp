/*
 * Turns the text of an --op word into a change of the picture or its floating selection.
 * ApplyOperation splits the word, finds its table row and calls the row's run function, which
 * reaches the pixels through context.operand(). The check functions read an argument without
 * touching an image; the run functions read the same text again with the same helpers.
 */
#include "cli/image_operation.h"

#include <map>
#include <string>

#include "cli/cli_table.h"
#include "cli/number_list.h"
#include "core/message_text.h"
#include "core/translation.h"
#include "imageops/color_adjust/adjustment_slots.h"
#include "imageops/color_adjust/color_adjustment.h"
#include "imageops/decimal_text.h"
#include "imageops/resize/resize_operand.h"
#include "imageops/rotate/rotate_by_angle.h"

namespace pict::cli {
namespace {

// The comparator std::less<> lets find take a string_view without building a std::string.
const std::map<std::string, int, std::less<>>& AdjustmentSlots() {
  static const std::map<std::string, int, std::less<>> slots = {{"brightness", kBrightnessSlot},
                                                                {"red", kRedSlot},
                                                                {"green", kGreenSlot},
                                                                {"blue", kBlueSlot},
                                                                {"contrast", kContrastSlot},
                                                                {"saturation", kSaturationSlot},
                                                                {"hue", kHueSlot},
                                                                {"gamma", kGammaSlot}};
  return slots;
}

// A decimal number as the dialogs read it, with at least one digit: the dialogs read an empty
// box as 0, but an empty value on a command line is a mistake.
bool IsNumber(std::string_view text) {
  return text.find_first_of("0123456789") != std::string_view::npos && ParseDecimal(text);
}

// Calls item(slot, value) for each NAME:VALUE of the list; a refusal ends the walk.
template <class Item>
Status ForEachAdjustment(std::string_view list, Item item) {
  size_t start = 0;
  // With <=, an empty list or a trailing comma still yields an empty pair, which has no colon and
  // is refused. For "gamma:1.5,hue:30" (16 characters) the pairs end at 9 and 16, and start then
  // becomes 17, which ends the walk.
  while (start <= list.size()) {
    const size_t end = std::min(list.find(',', start), list.size());
    const std::string_view pair = list.substr(start, end - start);
    const size_t colon = pair.find(':');
    const auto slot = colon == std::string_view::npos
                          ? AdjustmentSlots().end()
                          : AdjustmentSlots().find(pair.substr(0, colon));
    if (slot == AdjustmentSlots().end() || !IsNumber(pair.substr(colon + 1)))
      return UsageError(
          Substitute(Tr("Cli",
                        "adjust takes NAME:VALUE pairs (brightness, red, green, blue, "
                        "contrast, saturation, hue, gamma), not %1"),
                     {QuotedName(pair)}));
    item(slot->second, pair.substr(colon + 1));
    start = end + 1;
  }
  return Status::Ok();
}

}  // namespace

// Call it once pixels holds the result: it overwrites displayPixels with them.
void FinishPixels(Operand& operand) {
  *operand.displayPixels = *operand.pixels;
  // The batch tool keeps no history, so what a result replaced goes now rather than staying
  // beside the result while the picture is saved.
  operand.replaced = Bitmap32();
}

Status CheckAngle(std::string_view argument) {
  if (!IsNumber(argument)) return UsageError(Tr("Cli", "the angle is not a number of degrees"));
  return Status::Ok();
}

Status RunRotate(OperationContext& context, std::string_view argument) {
  RotationSettings rotation;
  rotation.rotationAngleText = std::string(argument);
  rotation.rotationBackground = context.settings->fill.value_or(0x00FFFFFF);
  rotation.useTopLeftColor = context.settings->fillTopLeft;
  PICT_TRY(RotateByAngle(context.operand(), rotation));
  FinishPixels(context.operand());
  return Status::Ok();
}

Status CheckSize(std::string_view argument) {
  if (!ParseSize(argument))
    return UsageError(Tr("Cli", "the size is not WIDTHxHEIGHT, for example 640x480"));
  return Status::Ok();
}

Status RunResize(OperationContext& context, std::string_view argument) {
  const auto size = ParseSize(argument);
  // Text that ParseSize refuses gets CheckSize's message, so the empty optional is not
  // dereferenced below.
  if (!size) return CheckSize(argument);
  PICT_TRY(ResizeOperandTo(context.operand(), size->width, size->height));
  FinishPixels(context.operand());
  return Status::Ok();
}

// Walks the list with an item that stores nothing, so it accepts the same lists as RunAdjust.
Status CheckAdjustments(std::string_view argument) {
  return ForEachAdjustment(argument, [](int, std::string_view) {});
}

Status RunAdjust(OperationContext& context, std::string_view argument) {
  // An adjustment the list does not name keeps its neutral text. A name given twice keeps its last
  // value: "red:10,red:20" leaves 20.
  AdjustmentTexts texts = NeutralAdjustmentTexts();
  PICT_TRY(ForEachAdjustment(argument, [&](int slot, std::string_view value) {
    texts[static_cast<size_t>(slot)] = std::string(value);
  }));
  // The adjusted image is in displayPixels here, so the copy goes the opposite way from
  // FinishPixels, which would overwrite it with the unadjusted pixels.
  PreviewColorAdjustment(context.operand(), texts);
  *context.operand().pixels = *context.operand().displayPixels;
  return Status::Ok();
}

Status ApplyOperation(OperationContext& context, std::string_view word,
                      const CliSettings& settings) {
  // Only the first "=" splits: "resize=640x480" gives the name "resize" and the argument
  // "640x480". Without one, the whole word is the name and the argument is empty. The row's check
  // is not run here.
  const size_t equals = word.find('=');
  const OperationRow* row = FindOperation(word.substr(0, equals));
  if (!row) return UsageError(Substitute(Tr("Cli", "unknown operation %1"), {QuotedName(word)}));
  context.settings = &settings;
  context.selection.setLook({settings.transparentPaste, settings.background});
  // A refused run returns before the reset at the end, so a target left by an earlier operation is
  // dropped here; otherwise operand() would hand it out again.
  context.target_ = nullptr;
  PICT_TRY(row->run(
      context, equals == std::string_view::npos ? std::string_view() : word.substr(equals + 1)));
  // An operation on the floating selection changed it: it always pastes back.
  if (context.target_) context.selection.changed();
  context.target_ = nullptr;
  return Status::Ok();
}

}  // namespace pict::cli
