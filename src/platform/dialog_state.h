#pragma once
// The state of a dialog's controls kept apart from any window: what a headless host shows.
// Check boxes toggle on a click, and a radio button clears the other buttons of its group
// (the radio buttons that follow the one marked groupStart, up to the next group).

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace pict {

struct ControlState {
  ControlKind kind = ControlKind::Static;
  std::string text;
  bool checked = false;
  bool enabled = true;
  int minimum = 0, maximum = 100, position = 0;
  ColorRef color = 0;
};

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

class DialogState {
 public:
  explicit DialogState(const DialogTemplate& t) : template_(t) {
    for (const auto& c : t.controls) {
      if (c.id == kIdStatic) continue;
      ControlState s;
      s.kind = c.kind;
      s.text = c.text;
      s.enabled = !c.disabled;
      controls_[c.id] = s;
    }
  }

  ControlState& control(int id) {
    auto it = controls_.find(id);
    if (it == controls_.end()) throw std::out_of_range("no control " + std::to_string(id));
    return it->second;
  }
  const ControlState& control(int id) const { return const_cast<DialogState*>(this)->control(id); }
  bool has(int id) const { return controls_.count(id) != 0; }

  // Applies the automatic part of a click; returns true when the check state changed.
  bool clickToggles(int id) {
    auto& c = control(id);
    if (c.kind == ControlKind::CheckBox) {
      c.checked = !c.checked;
      return true;
    }
    if (c.kind != ControlKind::RadioButton) return false;
    for (int other : RadioGroupOf(template_, id)) control(other).checked = (other == id);
    return true;
  }

 private:
  DialogTemplate template_;
  std::map<int, ControlState> controls_;
};

}  // namespace pict
