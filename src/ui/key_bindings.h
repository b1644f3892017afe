#pragma once
// The program's key bindings as Qt key sequences: the desktop's standard ones first, so that
// the menus show what the desktop's other programs show, then the keys that every scheme gets.

#include <QKeySequence>
#include <QList>

#include "app/command_shortcuts.h"

namespace pict::ui {

QList<QKeySequence> KeySequences(const KeyBinding& binding);

}  // namespace pict::ui
