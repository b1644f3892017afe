#pragma once
// The status bar's part for long work: what runs, how far it has come and a Cancel button,
// over the bar's parts after the first. It follows the frame's long work, and shows only once
// the work has run for kShowAfterMilliseconds, so that short work does not flash it.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "app/main_frame.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace pict::ui {

class LongWorkPanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kShowAfterMilliseconds = 300;
  static constexpr int kUpdateMilliseconds = 100;

  LongWorkPanel(MainFrame& frame, QWidget* parent);
  // Called whenever the status bar is shown again: begins or ends following the work.
  void sync();
  // The tests show it at once.
  void setShowAfter(int milliseconds) { showAfter_ = milliseconds; }

  QPushButton* cancelButton() const { return cancel_; }
  QProgressBar* progressBar() const { return bar_; }
  QString text() const;

 private:
  // Shows what the work has come to, once it has run long enough; hides the panel after it.
  void refresh();

  MainFrame& frame_;
  QLabel* label_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QTimer timer_;
  QElapsedTimer running_;
  bool following_ = false;
  int showAfter_ = kShowAfterMilliseconds;
};

}  // namespace pict::ui
