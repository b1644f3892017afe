#include "ui/selection_overlay.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "ui/qt_text_font.h"
#include "ui/text_box_layout.h"

namespace pict::ui {
namespace {

// The zoomed rectangle of the selection in view coordinates.
QRect ZoomedSelection(MainFrame& frame) {
  const FloatingSelection& s = frame.document().selection();
  const ViewRect r = frame.view().geometry().imageBlockToView({s.x, s.y}, s.width(), s.height());
  return {r.x, r.y, r.width, r.height};
}

// One line of dashes, `length` pixels from `start` along `step`, beginning with `firstWhite`
// dashes when true: blocks of 4 white and 4 black.
void DashLine(QPainter& painter, QPoint start, QPoint step, int length, bool firstWhite) {
  for (int k = 0; k < length; k += 4) {
    const bool white = ((k / 4) % 2 == 0) == firstWhite;
    const int run = std::min(4, length - k);
    const QPoint at = start + step * k;
    const QRect dash = step.x() ? QRect(at.x(), at.y(), run, 1) : QRect(at.x(), at.y(), 1, run);
    painter.fillRect(dash, white ? Qt::white : Qt::black);
  }
}

}  // namespace

SelectionOverlay::SelectionOverlay(MainFrame& frame, QWidget* view)
    : QObject(view), frame_(frame), view_(view) {}

void SelectionOverlay::paintFrame(QPainter& painter) const {
  if (!frame_.document().hasSelection()) return;
  const QRect inner = ZoomedSelection(frame_);
  const QRect outer = inner.adjusted(-1, -1, 1, 1);
  const int width = outer.width(), height = outer.height();
  // The horizontal lines begin white at the left, the vertical ones black at the top.
  DashLine(painter, outer.topLeft(), {1, 0}, width, true);
  DashLine(painter, {outer.left(), outer.bottom()}, {1, 0}, width, true);
  DashLine(painter, outer.topLeft(), {0, 1}, height, false);
  DashLine(painter, {outer.right(), outer.top()}, {0, 1}, height, false);
  // The handles: white squares with a black edge, readable on any picture.
  const ViewRect shown{inner.x(), inner.y(), inner.width(), inner.height()};
  for (const ViewRect& handle : HandleRects(shown, frame_.view().geometry().clientArea())) {
    const QRect square(handle.x, handle.y, handle.width, handle.height);
    painter.fillRect(square, Qt::black);
    painter.fillRect(square.adjusted(1, 1, -1, -1), Qt::white);
  }
}

void SelectionOverlay::sync() {
  const FloatingSelection& s = frame_.document().selection();
  if (!s.active || !s.textBox) {
    if (edit_) {
      edit_->deleteLater();
      edit_ = nullptr;
    }
    return;
  }
  if (!edit_) {
    edit_ = new QPlainTextEdit(view_);
    edit_->setFrameShape(QFrame::NoFrame);
    // The typed text sits where drawText puts it when the box is finished: at the box's
    // top-left corner, with no margin of the edit's own.
    edit_->document()->setDocumentMargin(0);
    // Its lines are the ones drawn into the picture (LayOutTextBox).
    edit_->setWordWrapMode(kTextBoxWrap);
    edit_->setStyleSheet(QStringLiteral("background: transparent;"));
    edit_->viewport()->setAutoFillBackground(false);
    edit_->setContextMenuPolicy(Qt::NoContextMenu);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->setPlainText(QString::fromStdString(s.text));
    edit_->viewport()->installEventFilter(this);
    connect(edit_, &QPlainTextEdit::textChanged, this, &SelectionOverlay::onTextChanged);
    edit_->show();
    edit_->setFocus();
  }
  // Every refresh of the view syncs: the edit takes a palette or a font only when the
  // program's ink or font changed.
  const PixelWord ink = PixelFromColorRef(frame_.state().paletteColors[kPaletteForeground]);
  const QColor inkColour = QColor::fromRgb(static_cast<QRgb>(ink));
  if (edit_->palette().color(QPalette::Text) != inkColour) {
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Text, inkColour);
    edit_->setPalette(palette);
  }
  const QFont font = ToQFont(frame_.state().textFont);
  if (edit_->font() != font) edit_->setFont(font);
  edit_->setGeometry(ZoomedSelection(frame_));
  fitTextBox();
}

void SelectionOverlay::fitTextBox() {
  const FloatingSelection& s = frame_.document().selection();
  if (!edit_ || !s.active || !s.textBox || s.dragging) return;
  // The text tool keeps the zoom at 100 %: a line's pixels are the picture's.
  const int needed = TextBoxHeight(edit_->toPlainText(), edit_->font(), s.width());
  if (needed > s.height()) frame_.growTextBox(needed);
}

void SelectionOverlay::onTextChanged() {
  const std::string typed = edit_->toPlainText().toStdString();
  frame_.setSelectionText(typed);
  // The document decides how much of the text the box keeps; the edit shows no more.
  const std::string& kept = frame_.document().selection().text;
  if (kept.size() < typed.size()) {
    const QSignalBlocker quiet(edit_);
    edit_->setPlainText(QString::fromStdString(kept));
    edit_->moveCursor(QTextCursor::End);
  }
  fitTextBox();
  frame_.pumpMessages();
}

bool SelectionOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (!edit_ || watched != edit_->viewport()) return false;
  if (event->type() == QEvent::MouseButtonDblClick) {
    frame_.chooseTextFont();
    if (edit_) edit_->setFont(ToQFont(frame_.state().textFont));
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    frame_.dropFloatingSelection();
    frame_.pumpMessages();
    return true;
  }
  return false;
}

}  // namespace pict::ui
