#pragma once
// Counts the view's repaints and the longest gap between two of them, from the start of the
// clock that it is given.

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <algorithm>

namespace pict::bench {

constexpr int kRepaintRequestMilliseconds = 16;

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

}  // namespace pict::bench
