#pragma once
// The batch tool's --op words as image operations on an operand: the same routines the Image
// menu runs.

#include <optional>
#include <string>

#include "core/operand.h"
#include "core/result.h"

namespace pict::cli {

struct OperationContext {
  std::optional<PixelWord> fill;  // rotate=ANGLE: the corners' colour; white when unset
  bool fillTopLeft = false;       // rotate=ANGLE: the picture's top-left pixel instead
};

// Applies one operation ("rotate-90", "resize=640x480", "adjust=gamma:1.5,hue:30", ...).
// Afterwards the operand's display shows the result, as the document's finishing step leaves
// it; an operand whose display is its own pixels costs no copy for that.
Status ApplyOperation(Operand& operand, const std::string& operation,
                      const OperationContext& context);

}  // namespace pict::cli
