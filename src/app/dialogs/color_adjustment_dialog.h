#pragma once
// The modal dialog COLORADJUSTMENT: eight sliders, each writing its value as text into the
// read-only box beside it; every new text re-runs the whole preview on the operand's display
// pixels. OK keeps the previewed picture (ends with 1; the caller then finishes the operand in
// place), Cancel and Close put the display back as it was (ends with 0).

#include <functional>
#include <string>

#include "core/operand.h"
#include "imageops/color_adjust/adjustment_slots.h"
#include "platform/dialog.h"

namespace pict {

constexpr int kAdjustmentTextIdBase = 3072;    // + AdjustmentSlot: the value boxes
constexpr int kAdjustmentSliderIdBase = 3080;  // + AdjustmentSlot: the sliders

DialogTemplate ColorAdjustmentTemplate();

class ColorAdjustmentDialog : public DialogProcedure {
 public:
  // `refreshDisplay` shows the operand's display pixels again after each preview.
  ColorAdjustmentDialog(Operand& operand, std::function<void()> refreshDisplay);

  void onInit(DialogContext& ctx) override;
  void onCommand(DialogContext& ctx, int id) override;
  void onTrackbar(DialogContext& ctx, int id, int position) override;
  void onEditChanged(DialogContext& ctx, int id) override;
  // The preview ran out of memory: the dialog closed as cancelled, the display was put back.
  bool ranOutOfMemory() const { return ranOutOfMemory_; }

 private:
  // Writes a value box and, as its change notification would, previews with the new text.
  void showAdjustmentText(DialogContext& ctx, int slot, const std::string& text);
  void preview(DialogContext& ctx);

  Operand& operand_;
  std::function<void()> refreshDisplay_;
  bool ranOutOfMemory_ = false;
  AdjustmentTexts texts_;
};

}  // namespace pict
