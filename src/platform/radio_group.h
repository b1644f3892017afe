#pragma once
// Radio groups as a dialog template defines them: a radio button clears the other buttons of
// its group (the radio buttons that follow the one marked groupStart, up to the next group).

#include <vector>

#include "platform/dialog.h"

namespace pict {

// The radio buttons that share a group with `id`: those after the one marked groupStart (or
// after a control of another kind), up to the next group.
inline std::vector<int> RadioGroupOf(const DialogTemplate& t, int id) {
  std::vector<int> group;
  bool found = false;
  for (const auto& c : t.controls) {
    if (c.kind != ControlKind::RadioButton || c.groupStart) {
      if (found) break;
      group.clear();
    }
    if (c.kind == ControlKind::RadioButton) group.push_back(c.id);
    if (c.id == id) found = true;
  }
  return found ? group : std::vector<int>{};
}

}  // namespace pict
