/*
 * Looks up the keys of a menu command or of a zoom step in fixed tables, keeping no state between
 * calls.
 */
#include "app/command_shortcuts.h"

namespace pict {

KeyBinding CommandKeys(CommandId id) {
  using S = StandardShortcut;
  switch (id) {
    case CommandId::Open:
      return {S::Open, {"Ctrl+O"}};
    case CommandId::Save:
      return {S::Save, {"Ctrl+S"}};
    case CommandId::SaveAs:
      return {S::SaveAs, {"Ctrl+Shift+S"}};
    case CommandId::Exit:
      return {S::Quit, {"Ctrl+Q"}};
    case CommandId::Undo:
      return {S::Undo, {"Ctrl+Z"}};
    case CommandId::Repeat:
      // Repeat goes under the desktop's Redo binding, with two key texts beside it.
      return {S::Redo, {"Ctrl+Y", "Ctrl+Shift+Z"}};
    case CommandId::Cut:
      return {S::Cut, {"Ctrl+X"}};
    case CommandId::Copy:
      return {S::Copy, {"Ctrl+C"}};
    case CommandId::Paste:
      return {S::Paste, {"Ctrl+V"}};
    case CommandId::SelectAll:
      return {S::SelectAll, {"Ctrl+A"}};
    case CommandId::clearSelection:
      return {S::Delete, {"Del"}};
    case CommandId::Zoom100:
      return {S::None, {"Ctrl+0"}};
    case CommandId::ShowGrid:
      return {S::None, {"Ctrl+G"}};
    // The default binding has no standard and no keys, so its empty() is true.
    default:
      return {};
  }
}

// A `direction` of 0 counts as out, since only values above 0 zoom in.
KeyBinding ZoomStepKeys(int direction) {
  if (direction > 0) return {StandardShortcut::ZoomIn, {"Ctrl++", "Ctrl+="}};
  return {StandardShortcut::ZoomOut, {"Ctrl+-"}};
}

}  // namespace pict
