/*
 * Offers a restore once the event loop runs, and ticks the recovery keeper every second unless a
 * modal dialog is open.
 */
#include "ui/recovery_timer.h"

#include <QApplication>

#include "ui/main_window.h"

namespace pict::ui {

RecoveryTimer::RecoveryTimer(MainWindow& window, std::string folder)
    : window_(window), keeper_(window.frame(), window.platform(), std::move(folder)) {
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &RecoveryTimer::tick);
  timer_.start();
  // The zero delay lets construction finish before the offer runs.
  QTimer::singleShot(0, this, [this] {
    keeper_.offerRestore();
    window_.frame().pumpMessages();
  });
}

void RecoveryTimer::tick() {
  if (QApplication::activeModalWidget()) return;
  keeper_.tick(RecoveryKeeper::Clock::now());
}

}  // namespace pict::ui
