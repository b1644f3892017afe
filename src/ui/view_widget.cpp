/*
 * Sits between Qt's events and the MainFrame, which owns the scroll, zoom and selection state.
 * Input is translated into the program's own codes and handed over, and the widget then shows
 * whatever state results; it keeps no scroll position of its own beyond what the bars display.
 * syncFromState copies that state into the bars and the overlay and requests a repaint, and
 * paintEvent reads it again directly. What the widget does remember is the last mouse move, which
 * the autoscroll timer replays, and whether it has painted yet.
 */
#include "ui/view_widget.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <utility>

#include "ui/mouse_button.h"
#include "ui/pixel_grid.h"
#include "ui/selection_overlay.h"
#include "ui/window_colours.h"

namespace pict::ui {
namespace {

QPoint ToQPoint(ViewPoint p) {
  return {p.x, p.y};
}

void SyncBar(QScrollBar* bar, const ScrollBarRecord& r) {
  // The values come from the program, so the bar must not announce them as changes of its own.
  QSignalBlocker quiet(bar);
  bar->setVisible(r.visible);
  // The range goes before the value because setValue clamps to it: moving to 300 while the old
  // range still ended at 100 would leave the bar at 100.
  bar->setRange(r.minimum, r.maxPosition());
  bar->setPageStep(std::max(r.page, 1));
  bar->setSingleStep(1);
  bar->setValue(r.position);
}

// Packs the buttons into one byte, a bit for each, so several can be held at once; 0 means none of
// the three.
uint8_t ButtonsHeld(Qt::MouseButtons buttons) {
  uint8_t held = 0;
  if (buttons & Qt::LeftButton) held |= kLeftHeld;
  if (buttons & Qt::RightButton) held |= kRightHeld;
  if (buttons & Qt::MiddleButton) held |= kMiddleHeld;
  return held;
}

uint8_t ModifiersDown(Qt::KeyboardModifiers modifiers) {
  uint8_t down = 0;
  if (modifiers & Qt::ShiftModifier) down |= kShiftDown;
  if (modifiers & Qt::ControlModifier) down |= kControlDown;
  if (modifiers & Qt::AltModifier) down |= kAltDown;
  return down;
}

// The autoscroll's pace: about 30 steps a second, as the desktop's list views scroll.
constexpr int kAutoscrollIntervalMs = 33;
// Shift+arrow moves a floating selection this many pixels.
constexpr int32_t kShiftNudge = 10;

}  // namespace

ViewWidget::ViewWidget(MainFrame& frame, QWidget* parent)
    : QWidget(parent),
      frame_(frame),
      horizontal_(new QScrollBar(Qt::Horizontal, this)),
      vertical_(new QScrollBar(Qt::Vertical, this)),
      overlay_(new SelectionOverlay(frame, this)),
      autoscrollTimer_(new QTimer(this)) {
  autoscrollTimer_->setInterval(kAutoscrollIntervalMs);
  connect(autoscrollTimer_, &QTimer::timeout, this, &ViewWidget::autoscroll);
  // Qt does not erase the background first, so paintEvent has to cover the whole widget itself;
  // its opening fill of rect() does that.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves without a button held report the pointer position too.
  setMouseTracking(true);
  // Focus by click and by Tab, so the navigation keys reach the view.
  setFocusPolicy(Qt::StrongFocus);
  horizontal_->hide();
  vertical_->hide();
  // actionTriggered reports the user's action with the kind of step, which valueChanged would
  // lose, and it comes before the bar's value changes.
  connect(horizontal_, &QScrollBar::actionTriggered, this,
          [this](int action) { onBarAction(ScrollBarKind::Horizontal, horizontal_, action); });
  connect(vertical_, &QScrollBar::actionTriggered, this,
          [this](int action) { onBarAction(ScrollBarKind::Vertical, vertical_, action); });
}

// Runs between the bar moving its slider position and taking that position as its value, which is
// why the position can still be replaced at the end. Actions without a matching code are ignored.
void ViewWidget::onBarAction(ScrollBarKind kind, QScrollBar* bar, int action) {
  ScrollCode code = ScrollCode::EndScroll;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
      code = ScrollCode::LineUp;
      break;
    case QAbstractSlider::SliderSingleStepAdd:
      code = ScrollCode::LineDown;
      break;
    case QAbstractSlider::SliderPageStepSub:
      code = ScrollCode::PageUp;
      break;
    case QAbstractSlider::SliderPageStepAdd:
      code = ScrollCode::PageDown;
      break;
    case QAbstractSlider::SliderToMinimum:
      code = ScrollCode::Top;
      break;
    case QAbstractSlider::SliderToMaximum:
      code = ScrollCode::Bottom;
      break;
    case QAbstractSlider::SliderMove:
      code = ScrollCode::ThumbTrack;
      break;
    default:
      return;
  }
  // The slider position goes along with every code; for a dragged thumb it is the place dragged
  // to.
  frame_.onScroll(kind, code, bar->sliderPosition());
  // The program's clamped position is the truth; the bar's own step is undone.
  const ScrollBarRecord& r =
      kind == ScrollBarKind::Horizontal ? frame_.view().horizontal : frame_.view().vertical;
  bar->setSliderPosition(r.position);
}

void ViewWidget::syncFromState() {
  const ScrollView& v = frame_.view();
  SyncBar(horizontal_, v.horizontal);
  SyncBar(vertical_, v.vertical);
  const int inner = kViewBorder;
  const int barSize = frame_.state().metrics.scrollBarThickness;
  // The bars lie inside the border, along the bottom and right edges. In a widget 300 high with a
  // border of 2 and bars 16 thick, the horizontal bar's top would be at 282.
  horizontal_->setGeometry(inner, height() - inner - barSize, v.clientWidth(), barSize);
  vertical_->setGeometry(width() - inner - barSize, inner, barSize, v.clientHeight());
  // The overlay may ask the program for a taller text box here, so this call can change state and
  // not just show it.
  overlay_->sync();
  update();
}

void ViewWidget::resizeEvent(QResizeEvent*) {
  // The bars hang off width() and height(), so they must be placed anew when the size changes.
  syncFromState();
}

void ViewWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const ScrollView& v = frame_.view();
  // The sunken client edge.
  const WindowColours colours = WindowColoursOf(palette());
  painter.fillRect(rect(), colours.face);
  painter.setPen(colours.shadow);
  painter.drawLine(0, 0, width() - 1, 0);
  painter.drawLine(0, 0, 0, height() - 1);
  painter.setPen(colours.highlight);
  painter.drawLine(0, height() - 1, width() - 1, height() - 1);
  painter.drawLine(width() - 1, 0, width() - 1, height() - 1);

  const CanvasGeometry geometry = v.geometry();
  const ViewRect clientArea = geometry.clientArea();
  const QRect client(clientArea.x, clientArea.y, clientArea.width, clientArea.height);
  // From here on nothing can paint over the edge or the bars, not even selection handles that
  // reach past the client area.
  painter.setClipRect(client);
  painter.fillRect(client, kDesktopBackground);
  const ZoomedView& zoomed = frame_.document().zoomedView();
  const ZoomRect area = zoomed.viewport();
  // At a device pixel ratio other than 1 the painter scales the image: image pixels stay
  // sharp squares, never blended with their neighbours.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (v.hostVisible && !area.empty()) {
    // The image wraps the program's pixels without copying them, four bytes each with no padding
    // between rows, so it must not outlive this paint.
    QImage image(reinterpret_cast<const uchar*>(zoomed.pixels()), area.width, area.height,
                 static_cast<qsizetype>(area.width) * 4, QImage::Format_RGB32);
    const int32_t shift = frame_.document().zoomShift();
    if (frame_.state().showGrid && shift >= kMinGridZoomShift) {
      image = image.copy();  // the zoomed view stays as the picture shows
      DrawPixelGrid(image, area, shift);
    }
    painter.drawImage(ToQPoint(geometry.toView({area.x, area.y})), image);
    // After the image, so that the dashes and handles lie on top of it.
    overlay_->paintFrame(painter);
  }
  if (!painted_) {
    // Set before the signal, so that a paint set off by one of its receivers does not emit it
    // again.
    painted_ = true;
    emit firstPainted();
  }
}

void ViewWidget::wheelEvent(QWheelEvent* event) {
  // A wheel notch is 120 units, and QPoint's division rounds to the nearest whole number: 240
  // gives 2 notches, 30 gives 0.
  const QPoint notches = event->angleDelta() / 120;
  if (event->modifiers() & Qt::ControlModifier) {
    // Ctrl+wheel zooms around the pointer: away from the user is in.
    if (notches.y() == 0) return;
    const QPoint at = event->position().toPoint();
    frame_.stepZoomAt(notches.y(), at.x(), at.y());
    frame_.pumpMessages();
    event->accept();
    return;
  }
  const auto request = ScrollRequestForWheel(notches.x(), notches.y(),
                                             event->modifiers() & Qt::ShiftModifier, frame_.view());
  if (!request) return;
  // The program repaints the view from its new scroll state before onScroll returns.
  frame_.onScroll(request->bar, request->code, request->thumbPosition);
  event->accept();
}

void ViewWidget::forwardMouse(MouseAction action, QMouseEvent* event) {
  ViewMouseEvent e;
  e.action = action;
  // Positions outside the widget (during a drag) are negative or past its size, as they are.
  const QPoint at = event->position().toPoint();
  e.x = at.x();
  e.y = at.y();
  // A move has no button of its own; those kept down during it are in buttonsHeld.
  e.button = action == MouseAction::Move ? MouseButton::None : ButtonOf(event->button());
  e.buttonsHeld = ButtonsHeld(event->buttons());
  e.modifiers = ModifiersDown(event->modifiers());
  frame_.onCanvasMouse(e);
  frame_.pumpMessages();
  // The program handles the move first, so the test for leaving the client area uses the view as
  // it stands afterwards.
  if (action == MouseAction::Move) followDrag(e);
  // Qt leaves the released button out of buttons(), so 0 means the last one is up. Letting go of
  // the left while the right is still down keeps the timer running.
  if (action == MouseAction::Release && e.buttonsHeld == 0) autoscrollTimer_->stop();
  event->accept();
}

void ViewWidget::followDrag(const ViewMouseEvent& move) {
  // A pointer resting outside the view sends no more moves, so the timer has to repeat this one.
  lastDragMove_ = move;
  const bool outside = !frame_.view().geometry().clientArea().contains({move.x, move.y});
  if (move.buttonsHeld != 0 && outside) {
    // Restarting a running timer would begin its interval again, and moves arriving faster than
    // that would keep it from ever firing.
    if (!autoscrollTimer_->isActive()) autoscrollTimer_->start();
  } else {
    autoscrollTimer_->stop();
  }
}

void ViewWidget::autoscroll() {
  // False from the program ends the scrolling; a later move outside with a button held starts the
  // timer again.
  if (!frame_.autoscrollStep(lastDragMove_)) {
    autoscrollTimer_->stop();
    return;
  }
  frame_.pumpMessages();
}

void ViewWidget::mousePressEvent(QMouseEvent* event) {
  forwardMouse(MouseAction::Press, event);
}
// Qt sends this in place of the second press, so a double click reaches the program as Press,
// Release, DoubleClick, Release.
void ViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  forwardMouse(MouseAction::DoubleClick, event);
}
void ViewWidget::mouseMoveEvent(QMouseEvent* event) {
  forwardMouse(MouseAction::Move, event);
}
void ViewWidget::mouseReleaseEvent(QMouseEvent* event) {
  forwardMouse(MouseAction::Release, event);
}

// Tries Escape, then moving the selection, then scrolling; a key that none of them takes goes to
// the base class.
void ViewWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    frame_.cancelCanvasEdit();
    frame_.pumpMessages();
    event->accept();
    return;
  }
  static constexpr std::pair<int, ViewKey> kNavigation[] = {
      {Qt::Key_Left, ViewKey::Left},     {Qt::Key_Right, ViewKey::Right},
      {Qt::Key_Up, ViewKey::Up},         {Qt::Key_Down, ViewKey::Down},
      {Qt::Key_PageUp, ViewKey::PageUp}, {Qt::Key_PageDown, ViewKey::PageDown},
      {Qt::Key_Home, ViewKey::Home},     {Qt::Key_End, ViewKey::End},
  };
  // The arrows move a floating selection by a pixel, with Shift by ten.
  struct Nudge {
    int key;
    int32_t dx, dy;
  };
  static constexpr Nudge kNudges[] = {
      {Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};
  // Arrows on the numeric keypad carry KeypadModifier; with it masked out they nudge like the
  // others.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) {
    // Scales the unit directions in the table: Shift+Left becomes (-10, 0), a plain Down (0, 1).
    const int32_t step = modifiers == Qt::ShiftModifier ? kShiftNudge : 1;
    for (const Nudge& nudge : kNudges) {
      if (event->key() != nudge.key) continue;
      // When the program declines the nudge, the key is still free: a plain arrow goes on to
      // scroll the view below, while Shift+arrow matches nothing there and reaches the base class.
      if (!frame_.nudgeSelection(nudge.dx * step, nudge.dy * step)) break;
      frame_.pumpMessages();
      event->accept();
      return;
    }
  }
  // Shift is not accepted here, nor is Ctrl or Alt, so those combinations stay available to other
  // handlers.
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
    for (const auto& [key, navigation] : kNavigation) {
      if (event->key() != key) continue;
      frame_.scrollByKey(navigation);
      event->accept();
      return;
    }
  }
  // QWidget ignores the keys it does not use, which lets the parent widget have them.
  QWidget::keyPressEvent(event);
}

}  // namespace pict::ui
