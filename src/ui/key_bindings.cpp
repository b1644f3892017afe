/*
 * Turns a KeyBinding into a list of Qt key sequences. QtStandardKey maps the program's shortcut
 * name to Qt's, Qt supplies the desktop's keys for it, and KeySequences appends the binding's own
 * keys.
 */
#include "ui/key_bindings.h"

#include <QString>

namespace pict::ui {
namespace {

QKeySequence::StandardKey QtStandardKey(StandardShortcut s) {
  switch (s) {
    // Falls out to UnknownKey, for which Qt has no keys, so the binding's own keys make up the
    // whole list.
    case StandardShortcut::None:
      break;
    case StandardShortcut::Open:
      return QKeySequence::Open;
    case StandardShortcut::Save:
      return QKeySequence::Save;
    case StandardShortcut::SaveAs:
      return QKeySequence::SaveAs;
    case StandardShortcut::Quit:
      return QKeySequence::Quit;
    case StandardShortcut::Undo:
      return QKeySequence::Undo;
    case StandardShortcut::Redo:
      return QKeySequence::Redo;
    case StandardShortcut::Cut:
      return QKeySequence::Cut;
    case StandardShortcut::Copy:
      return QKeySequence::Copy;
    case StandardShortcut::Paste:
      return QKeySequence::Paste;
    case StandardShortcut::SelectAll:
      return QKeySequence::SelectAll;
    case StandardShortcut::Delete:
      return QKeySequence::Delete;
    case StandardShortcut::ZoomIn:
      return QKeySequence::ZoomIn;
    case StandardShortcut::ZoomOut:
      return QKeySequence::ZoomOut;
  }
  return QKeySequence::UnknownKey;
}

}  // namespace

QList<QKeySequence> KeySequences(const KeyBinding& binding) {
  QList<QKeySequence> sequences = QKeySequence::keyBindings(QtStandardKey(binding.standard));
  for (std::string_view key : binding.keys) {
    // Portable text is read the same in any language, as in "Ctrl+S".
    const QKeySequence sequence = QKeySequence::fromString(
        QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())),
        QKeySequence::PortableText);
    // A key the desktop already supplied keeps its earlier place and is not listed twice.
    if (!sequences.contains(sequence)) sequences << sequence;
  }
  return sequences;
}

}  // namespace pict::ui
