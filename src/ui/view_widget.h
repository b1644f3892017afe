#pragma once
// The scrolling view: paints the canvas host and the visible part of the zoomed image from the
// program's view state, turns scroll-bar actions, the mouse wheel and the navigation keys into
// scroll requests and Ctrl+wheel into a zoom at the pointer, and hands mouse input to the
// program's canvas. While a button is held the widget keeps
// receiving the mouse outside itself, so a drag that leaves the view goes on, and a timer
// scrolls the view towards the pointer while it is out. The arrow keys move a floating
// selection, else they scroll.

#include <QWidget>

#include "app/main_frame.h"

class QScrollBar;
class QTimer;

namespace pict::ui {

class SelectionOverlay;

class ViewWidget : public QWidget {
  Q_OBJECT
 public:
  ViewWidget(MainFrame& frame, QWidget* parent);
  // Takes the scroll bars' visibility, ranges and positions from the program's state.
  void syncFromState();
  const SelectionOverlay& selectionOverlay() const { return *overlay_; }

 signals:
  void firstPainted();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void onBarAction(ScrollBarKind kind, QScrollBar* bar, int action);
  void forwardMouse(MouseAction action, QMouseEvent* event);
  // Starts the autoscroll timer while a held button drags past the client area.
  void followDrag(const ViewMouseEvent& move);
  void autoscroll();

  MainFrame& frame_;
  QScrollBar* horizontal_;
  QScrollBar* vertical_;
  SelectionOverlay* overlay_;
  QTimer* autoscrollTimer_;
  ViewMouseEvent lastDragMove_;
  bool painted_ = false;
};

}  // namespace pict::ui
