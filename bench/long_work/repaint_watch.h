#pragma once
// The harness of the long-work benchmarks: once the window has first painted, the view is asked
// for a repaint every 16 ms, as an animation or a window dragged over it would, and the work is
// started. When it is done, one more repaint shows its result (its gap counts too), and the
// line "WHERE: VERB in N ms, P repaints, longest gap G ms" is printed.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "ui/main_window.h"
#include "ui/view_widget.h"

namespace pict::bench {

constexpr int kRepaintRequestMilliseconds = 16;

// Counts the view's repaints and the longest gap between two of them, from the start of the
// clock that it is given.
class PaintClock : public QObject {
 public:
  explicit PaintClock(QElapsedTimer& clock) : clock_(clock) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      const qint64 now = clock_.elapsed();
      longestGap_ = std::max(longestGap_, now - last_);
      last_ = now;
      ++paints_;
    }
    return QObject::eventFilter(watched, event);
  }
  qint64 longestGap() const { return longestGap_; }
  int paints() const { return paints_; }

 private:
  QElapsedTimer& clock_;
  qint64 last_ = 0;  // the clock starts with the work
  qint64 longestGap_ = 0;
  int paints_ = 0;
};

// Runs the application until `done` holds after `start` has run; `onInterfaceThread` keeps
// every piece of work where it ran before the worker, for comparison.
inline int TimeRepaints(ui::MainWindow& window, const char* verb, bool onInterfaceThread,
                        const std::function<void()>& start, const std::function<bool()>& done) {
  if (onInterfaceThread) window.frame().runLongWorkInBackground(INT64_MAX, UINT64_MAX);
  QElapsedTimer clock;
  PaintClock paints(clock);
  QTimer repaints;
  repaints.setInterval(kRepaintRequestMilliseconds);
  QObject::connect(&repaints, &QTimer::timeout, [&] { window.view()->update(); });
  QTimer watch;
  watch.setInterval(1);
  QObject::connect(&window, &ui::MainWindow::firstPainted, [&] {
    window.view()->installEventFilter(&paints);
    repaints.start();
    clock.start();
    QTimer::singleShot(0, [&] {
      start();
      window.frame().pumpMessages();
      watch.start();
    });
  });
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (window.frame().longWorkRunning() || !done()) return;
    watch.stop();
    const qint64 finished = clock.elapsed();
    QTimer::singleShot(2 * kRepaintRequestMilliseconds, [&, finished] {
      std::printf("%s: %s in %lld ms, %d repaints, longest gap %lld ms\n",
                  onInterfaceThread ? "on the interface thread" : "on the worker", verb,
                  static_cast<long long>(finished), paints.paints(),
                  static_cast<long long>(paints.longestGap()));
      QApplication::exit(0);
    });
  });
  window.show();
  return QApplication::exec();
}

}  // namespace pict::bench
