#pragma once
// The Image menu's commands on the operand (the floating selection when there is one, else the
// whole image): each computes into the operand, then finishes it through the document, so that
// every operation is one history step on the whole image. Refusals end in a message box.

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

  // True when `id` is one of the Image menu's commands.
  static bool Handles(CommandId id);
  void run(CommandId id, Operand& operand);

 private:
  void turn(Operand& operand, QuarterTurn quarterTurn);
  void rotateCustom(Operand& operand);
  void resize(Operand& operand);
  void adjustColors(Operand& operand);
  void finishResized(Operand& operand, const Status& status);

  Platform& platform_;
  AppState& state_;
  ImageDocument& document_;
};

}  // namespace pict
