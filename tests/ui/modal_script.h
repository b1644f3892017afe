#pragma once
// Acts on the modal windows a command opens: each step waits for the next modal widget the
// program shows (a dialog, a message box, a file chooser) and runs on it, so a test can drive
// a command whose dialogs run their own event loops.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

namespace pict::ui::testing {

class ModalScript {
 public:
  using Step = std::function<void(QWidget*)>;

  explicit ModalScript(std::deque<Step> steps) : steps_(std::move(steps)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
  }
  // True once every step has run.
  bool done() const { return steps_.empty(); }

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == last_ || steps_.empty()) return;
    last_ = modal;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    step(modal);
  }

  std::deque<Step> steps_;
  QPointer<QWidget> last_;
  QTimer timer_;
};

}  // namespace pict::ui::testing
