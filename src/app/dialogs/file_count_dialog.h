#pragma once
// The "Icons/Cursors/GIFs" dialog: how many files a composer is to put together, at least two.

#include <cstdint>

#include "core/translation.h"
#include "platform/dialog.h"
#include "platform/platform.h"

namespace pict {

constexpr int kFileCountEdit = 3072;
constexpr uint32_t kMinComposedFiles = 2;
inline constexpr std::string_view kTooFewFilesNote =
    PICT_TR_NOOP("StatusBar", "A composition takes at least 2 files");

// The template `ICON`.
DialogTemplate FileCountDialogTemplate();

class FileCountDialog : public DialogProcedure {
 public:
  FileCountDialog(uint32_t& count, Platform& platform) : count_(count), platform_(platform) {}

  // OK needs a whole number of at least 2 and stores it, or beeps and says so in the status
  // bar; Cancel ends the dialog with 0.
  void onCommand(DialogContext& ctx, int id) override;

 private:
  uint32_t& count_;
  Platform& platform_;
};

}  // namespace pict
