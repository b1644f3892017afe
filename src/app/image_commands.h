#pragma once
// The Image menu's commands on the operand (the floating selection when there is one, else the
// whole image): each computes into the operand, then finishes it through the document, so that
// every operation is one history step on the whole image. Refusals end in a message box.
//
// A command is run in two halves: prepare() asks its dialog on the interface thread, and the
// operation it returns may then run on the document's operand at once or, for a large
// picture, on a worker's copy of it whose result is installed and finished later.

#include <functional>
#include <optional>

#include "app/app_state.h"
#include "app/command_ids.h"
#include "core/operand.h"
#include "document/image_document.h"
#include "imageops/transforms/quarter_turn.h"
#include "platform/platform.h"

namespace pict {

class ImageCommands {
 public:
  ImageCommands(Platform& platform, AppState& state, ImageDocument& document)
      : platform_(platform), state_(state), document_(document) {}

  // An operation whose dialog has been answered: it computes into the operand it is given,
  // which is then finished in place (its size kept) or as resized.
  struct Operation {
    std::function<Status(Operand&)> apply;
    bool resizes = false;
  };

  // True when `id` is one of the Image menu's commands.
  static bool Handles(CommandId id);
  // Runs `id` on the operand and finishes it.
  void run(CommandId id, Operand& operand);
  // The operation of `id`, once its dialog (if any) has been answered; nullopt when the dialog
  // was cancelled, and for Color Adjustment, whose dialog previews on the operand itself and
  // runs only through run().
  std::optional<Operation> prepare(CommandId id, const Operand& operand);
  // Finishes the operand that `operation` computed into, or reports its refusal.
  void finish(const Operation& operation, Operand& operand, const Status& status);

 private:
  void adjustColors(Operand& operand);

  Platform& platform_;
  AppState& state_;
  ImageDocument& document_;
};

}  // namespace pict
