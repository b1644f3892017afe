/*
 * Shows a bitmap that the program paints on request and hands mouse input back to it. Each paint
 * event asks paint_ for the widget's current size, and nothing is kept between paints. Presses and
 * double clicks reach mouse_ through forward.
 */
#include "ui/panel_widget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "ui/mouse_button.h"

namespace pict::ui {

QImage ImageOf(const Bitmap32& bitmap) {
  QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
  for (int32_t y = 0; y < bitmap.height; ++y) {
    const std::span<const uint32_t> row = bitmap.row(y);
    // Copied by rows, so the two row strides need not agree.
    std::copy(row.begin(), row.end(), reinterpret_cast<uint32_t*>(image.scanLine(y)));
  }
  return image;
}

PanelWidget::PanelWidget(Painter paint, MouseHandler mouse, QWidget* parent, TooltipSource tooltips)
    : QWidget(parent),
      paint_(std::move(paint)),
      mouse_(std::move(mouse)),
      tooltips_(std::move(tooltips)) {
  // Qt no longer erases the background before a paint, so the bitmap has to cover the widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PanelWidget::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip || !tooltips_) return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const std::string tip = tooltips_(help->pos().x(), help->pos().y());
  if (tip.empty()) {
    QToolTip::hideText();
    // Qt offers an ignored help event to the parent widget next, even though this returns true.
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), QString::fromStdString(tip), this);
  }
  return true;
}

void PanelWidget::paintEvent(QPaintEvent*) {
  const Bitmap32 bitmap = paint_(width(), height());
  if (bitmap.empty()) return;
  QPainter painter(this);
  // One bitmap pixel per logical pixel; at a higher device pixel ratio each becomes a block of
  // device pixels, never a blend of its neighbours.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRect(0, 0, bitmap.width, bitmap.height), ImageOf(bitmap));
}

void PanelWidget::forward(MouseAction action, QMouseEvent* event) {
  // Positions can be fractional; toPoint rounds to the nearest pixel, so 10.6 becomes 11.
  const QPoint at = event->position().toPoint();
  mouse_(action, at.x(), at.y(), ButtonOf(event->button()));
  event->accept();
}

void PanelWidget::mousePressEvent(QMouseEvent* event) {
  forward(MouseAction::Press, event);
}

// Qt sends this in place of the second press, so mouse_ gets Press, then DoubleClick.
void PanelWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  forward(MouseAction::DoubleClick, event);
}

}  // namespace pict::ui
