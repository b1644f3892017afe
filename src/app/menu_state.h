#pragma once
// What the menus grey by that the document does not know; Undo and Repeat follow the document's
// history instead. Each flag holds kMfGrayed or kMfEnabled directly.

#include <cstdint>

namespace pict {

constexpr uint32_t kMfEnabled = 0;
constexpr uint32_t kMfGrayed = 1;

struct MenuState {
  uint32_t saveGreyed = kMfGrayed;  // until an image file has been opened or saved
};

}  // namespace pict
