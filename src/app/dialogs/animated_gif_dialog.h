#pragma once
// The "Animated GIF Settings" dialog: the delay between frames and whether the first frame's
// top-left colour is transparent. The box changes the option at once and only OK closes the
// dialog, so there is nothing to cancel.

#include <cstdint>

#include "platform/dialog.h"

namespace pict {

constexpr int kAnimatedGifTransparentBox = 3073;
constexpr int kAnimatedGifDelayEdit = 3074;

// The template `ANIMGIF`.
DialogTemplate AnimatedGifDialogTemplate();

class AnimatedGifDialog : public DialogProcedure {
 public:
  // `transparent` is kept for the run; `delay` is asked for every time.
  AnimatedGifDialog(bool& transparent, uint16_t& delay)
      : transparent_(transparent), delay_(delay) {}

  void onInit(DialogContext& ctx) override;
  // OK needs a delay from 1 to 65535 hundredths, the most a frame can hold.
  void onCommand(DialogContext& ctx, int id) override;

 private:
  bool& transparent_;
  uint16_t& delay_;
};

}  // namespace pict
