#pragma once
// The "Icons/Cursors/GIFs" dialog: how many files a composer is to put together, at least two.

#include <cstdint>

#include "platform/dialog.h"

namespace pict {

constexpr int kFileCountEdit = 3072;
constexpr uint32_t kMinComposedFiles = 2;

// The template `ICON`.
const DialogTemplate& FileCountDialogTemplate();

class FileCountDialog : public DialogProcedure {
 public:
  explicit FileCountDialog(uint32_t& count) : count_(count) {}

  // OK needs a whole number of at least 2 and stores it; Cancel ends the dialog with 0.
  void onCommand(DialogContext& ctx, int id) override;

 private:
  uint32_t& count_;
};

}  // namespace pict
