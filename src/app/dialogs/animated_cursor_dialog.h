#pragma once
// The "Animated Cursor" dialog: the order of the frames (loop or oscillate) and the rate of
// every step in sixtieths of a second.

#include <cstdint>

#include "platform/dialog.h"

namespace pict {

constexpr int kAnimatedCursorRateEdit = 3072;
constexpr int kAnimatedCursorLoop = 3073;
constexpr int kAnimatedCursorOscillate = 3074;

// The template `ANIMATED`.
DialogTemplate AnimatedCursorDialogTemplate();

class AnimatedCursorDialog : public DialogProcedure {
 public:
  // `sequence` holds the id of the chosen button and changes at a click, even when the dialog is
  // cancelled afterwards; `rate` changes at OK.
  AnimatedCursorDialog(int& sequence, int32_t& rate) : sequence_(sequence), rate_(rate) {}

  void onInit(DialogContext& ctx) override;
  // OK needs a signed whole number other than 0; Cancel ends the dialog with 0.
  void onCommand(DialogContext& ctx, int id) override;

 private:
  int& sequence_;
  int32_t& rate_;
};

}  // namespace pict
