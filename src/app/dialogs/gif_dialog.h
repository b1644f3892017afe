#pragma once
// The "GIF Settings" dialog: two check boxes for the GIF options. A click changes its option at
// once and only OK closes the dialog, so there is nothing to cancel.

#include "formats/gif/gif_encoder.h"
#include "platform/dialog.h"
#include "platform/platform.h"

namespace pict {

constexpr int kGifInterlaceBox = 3072;
constexpr int kGifTransparentBox = 3073;

// The template "GIF".
DialogTemplate GifDialogTemplate();

class GifDialog : public DialogProcedure {
 public:
  explicit GifDialog(GifOptions& options) : options_(options) {}

  void onInit(DialogContext& ctx) override;
  void onCommand(DialogContext& ctx, int id) override;

 private:
  GifOptions& options_;
};

// Shows the dialog over `options` until the user presses OK.
void RunGifDialog(Platform& platform, GifOptions& options);

}  // namespace pict
