#pragma once
// The flags behind the greying of menu items; each holds kMfGrayed or kMfEnabled directly.

#include <cstdint>

#include "document/undo_history.h"

namespace pict {

struct MenuState {
  uint32_t saveGreyed = kMfGrayed;  // until an image file has been opened or saved
  bool selectionActive = false;
};

}  // namespace pict
