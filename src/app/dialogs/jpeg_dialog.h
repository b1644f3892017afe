#pragma once
// The "JPEG Settings" dialog shown when saving as JPEG. It edits the JPEG options in place: every
// change takes effect at once, there is no Cancel, and only OK closes it.

#include "formats/jpeg/jpeg_encoder.h"
#include "platform/dialog.h"
#include "platform/platform.h"

namespace pict {

constexpr int kJpegSampling411Id = 3072;
constexpr int kJpegSampling444Id = 3073;
constexpr int kJpegQualityNumberId = 3074;  // read-only, shows the quality
constexpr int kJpegQualityTrackbarId = 3075;
constexpr int kJpegGreyscaleId = 3076;

DialogTemplate JpegDialogTemplate();

class JpegDialog : public DialogProcedure {
 public:
  explicit JpegDialog(JpegOptions& options) : options_(options) {}

  void onInit(DialogContext& ctx) override;
  void onCommand(DialogContext& ctx, int id) override;
  void onTrackbar(DialogContext& ctx, int id, int position) override;

 private:
  JpegOptions& options_;
};

// Runs the dialog on `options` until the user presses OK.
void ShowJpegDialog(Platform& platform, JpegOptions& options);

}  // namespace pict
