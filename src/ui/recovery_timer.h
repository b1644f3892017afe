#pragma once
// Crash recovery for the window: ticks the program's recovery keeper once a second from the
// event loop, and asks about the copy of a window that ended without saving as soon as the
// loop runs (after a file named at start has opened). No tick runs while a modal window is
// open: a dialog's preview, a question or a chooser is the middle of a command, whose picture
// is not the one to keep.

#include <QObject>
#include <QTimer>
#include <string>

#include "app/recovery/recovery_keeper.h"

namespace pict::ui {

class MainWindow;

class RecoveryTimer : public QObject {
  Q_OBJECT
 public:
  RecoveryTimer(MainWindow& window, std::string folder);

  RecoveryKeeper& keeper() { return keeper_; }

 private:
  void tick();

  MainWindow& window_;
  RecoveryKeeper keeper_;
  QTimer timer_;
};

}  // namespace pict::ui
