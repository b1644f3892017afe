#pragma once
// The Special Effects, Flip and Color Switch commands (4116 to 4127) on an operand.

#include "core/operand.h"

namespace pict {

// Applies the effect of `commandId` to the operand's `pixels` in place; other ids leave them
// alone. The caller finishes the operand in place afterwards.
void ApplyEffect(Operand& operand, int commandId);

}  // namespace pict
