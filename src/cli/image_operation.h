#pragma once
// The batch tool's --op words as image operations on an operand: the same routines the Image
// menu runs. Each operation is a row of cli_table.cpp with the functions below.

#include <optional>
#include <string_view>

#include "cli/cli_settings.h"
#include "cli/selection_operation.h"
#include "core/operand.h"
#include "core/pixel_rect.h"
#include "core/result.h"
#include "imageops/colorized/colorized_filters.h"
#include "imageops/transforms/effect_command.h"
#include "imageops/transforms/quarter_turn.h"

namespace pict::cli {

// What the operations of one file work on: the picture and its floating selection, the
// settings as the running operation sees them, and what one operation leaves for the next.
struct OperationContext {
  OperationContext(StandaloneOperand& picture, BatchSelection::Loader load)
      : image(picture), selection(picture, {}, std::move(load)) {}
  StandaloneOperand& image;
  BatchSelection selection;
  const CliSettings* settings = nullptr;
  // The colours as the picker left them, with how often each had been given when it did:
  // a colour given again afterwards replaces the picked one.
  PixelWord foreground = 0x00000000;
  PixelWord background = 0x00FFFFFF;
  uint32_t foregroundGiven = 0;
  uint32_t backgroundGiven = 0;
  std::optional<PixelPoint> hotSpot;  // hotspot=X,Y; it overrides --hotspot when saving
  // The running operation's refusal is a usage error, found only once the picture is known
  // (a point outside it, a move with nothing selected).
  bool usageError = false;
  Status asUsageError(Status refusal) {
    if (!refusal.ok()) usageError = true;
    return refusal;
  }

  // What an image operation works on: the floating selection while there is one, else the
  // picture. Asking for it marks the selection changed once the operation is done.
  Operand& operand() {
    if (!target_) target_ = &selection.operand();
    return *target_;
  }

 private:
  friend Status ApplyOperation(OperationContext&, std::string_view, const CliSettings&);
  Operand* target_ = nullptr;
};

// Applies one operation word ("rotate-90", "resize=640x480", "adjust=gamma:1.5,hue:30", ...),
// as the parser has accepted it, with the settings it sees.
Status ApplyOperation(OperationContext& context, std::string_view word,
                      const CliSettings& settings);

Status CheckAngle(std::string_view argument);
Status RunRotate(OperationContext& context, std::string_view argument);
Status CheckSize(std::string_view argument);
Status RunResize(OperationContext& context, std::string_view argument);
Status CheckAdjustments(std::string_view argument);
Status RunAdjust(OperationContext& context, std::string_view argument);

// The operations without an argument, one instance per menu item.
void FinishPixels(Operand& operand);

template <Effect kEffect>
Status RunEffect(OperationContext& context, std::string_view) {
  ApplyEffect(context.operand(), kEffect);
  FinishPixels(context.operand());
  return Status::Ok();
}

template <QuarterTurn kTurn>
Status RunQuarterTurn(OperationContext& context, std::string_view) {
  ApplyQuarterTurn(context.operand(), kTurn, false);
  FinishPixels(context.operand());
  return Status::Ok();
}

template <ColorizedFilter kFilter>
Status RunColorized(OperationContext& context, std::string_view) {
  PICT_TRY(ApplyColorizedFilter(context.operand(), kFilter));
  FinishPixels(context.operand());
  return Status::Ok();
}

}  // namespace pict::cli
