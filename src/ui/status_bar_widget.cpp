/*
 * Draws the bar from two sources: the StatusBar it holds by reference, read afresh at each paint,
 * and a note of its own that hides the parts while it is not empty. Showing a note and its timer
 * running out both just change that text and call update(), so paintEvent alone decides what
 * appears. The StatusBar must outlive the widget.
 */
#include "ui/status_bar_widget.h"

#include <QPainter>

#include "ui/window_colours.h"

namespace pict::ui {

StatusBarWidget::StatusBarWidget(const StatusBar& status, QWidget* parent)
    : QWidget(parent), status_(status) {
  // The parts have fixed widths of 125 pixels: a compact font lets "4272 x 2848 x 24 BPP" fit.
  QFont compact = font();
  compact.setPointSizeF(compact.pointSizeF() * 0.85);
  setFont(compact);
  // Single shot: the timeout clears the note once and the timer then rests until the next
  // showNote.
  noteTimer_.setSingleShot(true);
  connect(&noteTimer_, &QTimer::timeout, this, [this] {
    note_.clear();
    update();
  });
}

void StatusBarWidget::showNote(const QString& text) {
  note_ = text;
  // Starting a running timer restarts it, so a second note gets its full time instead of what was
  // left of the first.
  noteTimer_.start(kNoteMilliseconds);
  update();
}

QSize StatusBarWidget::sizeHint() const {
  return {200, fontMetrics().height() + 8};
}

void StatusBarWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const WindowColours colours = WindowColoursOf(palette());
  painter.fillRect(rect(), colours.face);
  auto sunken = [&](const QRect& box) {
    painter.setPen(colours.shadow);
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(colours.highlight);
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
  };
  if (!note_.isEmpty()) {
    const QRect box = rect().adjusted(2, 2, -2, -2);
    sunken(box);
    painter.setPen(colours.text);
    painter.drawText(box.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, note_);
    return;
  }
  int left = 0;
  for (int part = 0; part < status_.partCount(); ++part) {
    // A lone part or a negative edge reaches to the widget's right side. With edges 125, 250 and
    // -1 in a bar 400 wide, the boxes start at 2, 127 and 252 and are 121, 121 and 146 wide.
    const int edge = status_.partCount() == 1 || status_.rightEdges()[part] < 0
                         ? width()
                         : status_.rightEdges()[part];
    // A bar narrower than the part's left edge would give a negative width, hence the floor of 0.
    const QRect box(left + 2, 2, std::max(0, edge - left - 4), height() - 4);
    sunken(box);
    QString text = QString::fromStdString(status_.text(part));
    int alignment = Qt::AlignVCenter | Qt::AlignLeft;
    if (text.startsWith('\t')) {  // a leading tab centres the text
      text.remove(0, 1);
      alignment = Qt::AlignCenter;
    }
    painter.setPen(colours.text);
    painter.drawText(box.adjusted(4, 0, -4, 0), alignment, text);
    left = edge;
  }
}

}  // namespace pict::ui
