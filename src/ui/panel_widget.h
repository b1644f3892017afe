#pragma once
// A panel the program paints itself (the tool panel, the palette bar): the widget shows the
// program's bitmap of it, pixel for pixel at any device pixel ratio, and hands presses and
// double clicks on to the program in the panel's own coordinates.

#include <QWidget>
#include <functional>

#include "app/view_mouse_event.h"
#include "core/bitmap32.h"

class QImage;

namespace pict::ui {

class PanelWidget : public QWidget {
  Q_OBJECT
 public:
  using Painter = std::function<Bitmap32(int32_t width, int32_t height)>;
  using MouseHandler = std::function<void(MouseAction, int32_t x, int32_t y, MouseButton)>;

  PanelWidget(Painter paint, MouseHandler mouse, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void forward(MouseAction action, QMouseEvent* event);

  Painter paint_;
  MouseHandler mouse_;
};

// The bitmap as a Qt image of the same size (rows top-down).
QImage ImageOf(const Bitmap32& bitmap);

}  // namespace pict::ui
