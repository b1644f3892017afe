#pragma once
// A panel the program paints itself (the tool panel, the palette bar): the widget shows the
// program's bitmap of it, pixel for pixel at any device pixel ratio, hands presses and double
// clicks on to the program in the panel's own coordinates, and shows the tooltip the program
// gives for a point, when it gives one.

#include <QWidget>
#include <functional>
#include <string>

#include "app/view_mouse_event.h"
#include "core/bitmap32.h"

class QImage;

namespace pict::ui {

class PanelWidget : public QWidget {
  Q_OBJECT
 public:
  using Painter = std::function<Bitmap32(int32_t width, int32_t height)>;
  using MouseHandler = std::function<void(MouseAction, int32_t x, int32_t y, MouseButton)>;
  // The tooltip at a point of the panel; empty for none.
  using TooltipSource = std::function<std::string(int32_t x, int32_t y)>;

  PanelWidget(Painter paint, MouseHandler mouse, QWidget* parent, TooltipSource tooltips = {});

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void forward(MouseAction action, QMouseEvent* event);

  Painter paint_;
  MouseHandler mouse_;
  TooltipSource tooltips_;
};

// The bitmap as a Qt image of the same size (rows top-down).
QImage ImageOf(const Bitmap32& bitmap);

}  // namespace pict::ui
