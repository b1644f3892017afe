#pragma once
// The keyboard shortcuts of the menu commands and of the zoom steps, which have no menu item.
// Each names the desktop's standard binding where there is one and the keys it must have
// whatever the desktop's scheme; the front end binds both and the menus show them.

#include <string_view>
#include <vector>

#include "app/command_ids.h"

namespace pict {

// The desktop's standard bindings that the commands take.
enum class StandardShortcut {
  None,
  Open,
  Save,
  SaveAs,
  Quit,
  Undo,
  Redo,
  Cut,
  Copy,
  Paste,
  SelectAll,
  Delete,
  ZoomIn,
  ZoomOut
};

struct KeyBinding {
  StandardShortcut standard = StandardShortcut::None;
  // Portable key texts ("Ctrl+Shift+Z") bound beside the standard ones.
  std::vector<std::string_view> keys;
  bool empty() const { return standard == StandardShortcut::None && keys.empty(); }
};

// The binding of a menu command; empty for a command without a shortcut. A command that is
// not in the menu takes its keys when it is.
KeyBinding CommandKeys(CommandId id);

// The binding that zooms one step in (`direction` > 0) or out.
KeyBinding ZoomStepKeys(int direction);

}  // namespace pict
