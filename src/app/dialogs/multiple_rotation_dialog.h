#pragma once
// The "Rotate Bitmaps" dialog: the step in degrees between the frames of a rotation series.

#include <cstdint>

#include "platform/dialog.h"
#include "platform/platform.h"

namespace pict {

constexpr int kMultipleRotationStepEdit = 3072;

// The template `MULTIPLE`.
DialogTemplate MultipleRotationDialogTemplate();

// The save dialog that follows it: the chosen name gives only the folder and the stem of the
// series' files, and an existing file is replaced without a question.
FileDialogRequest RotationSeriesSaveRequest();

class MultipleRotationDialog : public DialogProcedure {
 public:
  explicit MultipleRotationDialog(int32_t& step) : step_(step) {}

  // OK needs a signed whole number other than 0; until it gets one the dialog stays open.
  void onCommand(DialogContext& ctx, int id) override;

 private:
  int32_t& step_;
};

}  // namespace pict
