#pragma once
// The state of a dialog's controls kept apart from any window: what the headless fake dialog
// shows. Check boxes toggle on a click, and a radio button clears the other buttons of its
// group. Asking for a control the template does not have fails the test at once.

#include <map>
#include <stdexcept>
#include <string>

#include "platform/dialog.h"
#include "platform/radio_group.h"

namespace pict::testing {

struct ControlState {
  ControlKind kind = ControlKind::Static;
  std::string text;
  bool checked = false;
  bool enabled = true;
  int minimum = 0, maximum = 100, position = 0;
  ColorRef color = 0;
};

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

}  // namespace pict::testing
