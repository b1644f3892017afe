/*
 * Follows the frame's long work by polling it. When the running state changes, sync starts or
 * stops a timer whose ticks call refresh, and refresh reads the work's name, progress and
 * cancelled state afresh each time. A click on Cancel goes to the frame, and the panel is
 * refreshed at once.
 */
#include "ui/long_work_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "core/progress.h"

namespace pict::ui {

LongWorkPanel::LongWorkPanel(MainFrame& frame, QWidget* parent) : QWidget(parent), frame_(frame) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 0, 2, 0);
  label_ = new QLabel(this);
  bar_ = new QProgressBar(this);
  bar_->setRange(0, ProgressToken::kScale);
  bar_->setTextVisible(false);
  cancel_ = new QPushButton(tr("Cancel"), this);
  cancel_->setFocusPolicy(Qt::NoFocus);  // the view keeps the keys
  layout->addWidget(label_);
  layout->addWidget(bar_, 1);
  layout->addWidget(cancel_);
  connect(cancel_, &QPushButton::clicked, this, [this] {
    frame_.cancelLongWork();
    frame_.pumpMessages();
    refresh();
  });
  timer_.setInterval(kUpdateMilliseconds);
  connect(&timer_, &QTimer::timeout, this, [this] { refresh(); });
  hide();
}

void LongWorkPanel::sync() {
  // An unchanged state restarts neither running_ nor the timer; otherwise frequent calls would
  // keep putting off the moment the panel shows.
  if (frame_.longWorkRunning() == following_) return refresh();
  following_ = frame_.longWorkRunning();
  if (following_) {
    running_.start();
    timer_.start();
  } else {
    timer_.stop();
  }
  refresh();
}

QString LongWorkPanel::text() const {
  return label_->text();
}

void LongWorkPanel::refresh() {
  // following_ is tested first, since running_ has no valid elapsed time before sync starts it.
  if (!following_ || running_.elapsed() < showAfter_) {
    if (!following_) hide();
    return;
  }
  const BackgroundWork& work = frame_.longWork();
  const QString what = QString::fromStdString(work.what());
  label_->setText(work.cancelled() ? tr("%1: cancelling").arg(what) : what);
  cancel_->setEnabled(!work.cancelled());
  const int32_t done = work.progress();
  if (done == ProgressToken::kUnknown) {
    bar_->setRange(0, 0);  // a busy bar until the work first reports
  } else {
    bar_->setRange(0, ProgressToken::kScale);
    bar_->setValue(done);
  }
  // Over the parts after the first, which keeps the picture's size in view.
  const int left = std::max(0, frame_.statusBar().rightEdges()[0]);
  // With a first part ending at 120 in a bar 500 wide, the panel is 380 wide; a bar narrower than
  // 120 gives 0.
  setGeometry(left, 0, std::max(0, parentWidget()->width() - left), parentWidget()->height());
  if (isHidden()) {
    show();
    raise();
  }
}

}  // namespace pict::ui
