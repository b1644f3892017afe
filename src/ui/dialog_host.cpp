/*
 * Builds a Qt dialog from a template and lets a DialogProcedure run it. The constructor creates
 * the controls and records them by id; run() then calls onInit and enters the modal loop. User
 * actions reach the procedure as callbacks carrying the control's id, and the procedure answers
 * through the item methods, which look the id up again. The dialog ends through endDialog(), whose
 * result run() returns, so Escape, Enter and the close box are all routed to the procedure first.
 */
#include "ui/dialog_host.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "core/alpha.h"
#include "document/checkerboard.h"
#include "platform/radio_group.h"

namespace pict::ui {
namespace {

QString FromStd(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

DialogUnits DialogUnitsFor(const QFont& font) {
  const QFontMetrics metrics(font);
  static const QString kAlphabet =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  DialogUnits du;
  // The average width of the 52 letters, rounded to the nearest pixel: an advance of 390 gives 390
  // / 26 = 15, then (15 + 1) / 2 = 8, for a true average of 7.5.
  du.baseX = (metrics.horizontalAdvance(kAlphabet) / 26 + 1) / 2;
  du.baseY = metrics.height();
  return du;
}

DialogHost::DialogHost(const DialogTemplate& dialog, DialogProcedure& procedure, Platform& platform,
                       QWidget* owner)
    : QDialog(owner), template_(dialog), procedure_(procedure), platform_(platform) {
  setWindowTitle(QString::fromStdString(dialog.caption));
  setModal(true);
  // The template's font is a desktop default that may not exist here: take the system's
  // general font, and let the dialog units follow its metrics.
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  // Set before any control is created, so that the children inherit it and their size hints agree
  // with the units computed from the same font.
  setFont(font);
  const DialogUnits du = DialogUnitsFor(font);
  int width = du.x(dialog.cx);
  for (const ControlTemplate& c : dialog.controls) {
    QWidget* w = createControl(c, du);
    // Templates are measured for a narrower desktop font: a label whose text would be cut
    // grows to its text, and the dialog grows with it.
    int cx = du.x(c.cx);
    const bool labelled = c.kind == ControlKind::Static || c.kind == ControlKind::CheckBox ||
                          c.kind == ControlKind::RadioButton;
    if (labelled && !c.text.empty()) cx = std::max(cx, w->sizeHint().width());
    w->setGeometry(du.x(c.x), du.y(c.y), cx, du.y(c.cy));
    // Keeps a margin of four units to the right of the widest control. If a label at pixel 20
    // grows from 60 to 85 and the margin comes to 8 pixels, the dialog is at least 113 wide.
    // Height never grows.
    width = std::max(width, du.x(c.x) + cx + du.x(4));
    w->setEnabled(!c.disabled);
    // Controls with kIdStatic stay out of the map, so the item methods cannot reach them. Should
    // another id occur twice, the later control replaces the earlier one.
    if (c.id != kIdStatic) controls_[c.id] = w;
  }
  setFixedSize(width, du.y(dialog.cy));
}

QWidget* DialogHost::createControl(const ControlTemplate& c, const DialogUnits&) {
  const QString text = QString::fromStdString(c.text);
  const int id = c.id;
  switch (c.kind) {
    case ControlKind::Static:
      return new QLabel(text, this);
    case ControlKind::ColorSwatch: {
      auto* swatch = new QLabel(this);
      swatch->setAutoFillBackground(true);
      swatch->setFrameShape(QFrame::Box);
      return swatch;
    }
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(text, this);
      edit->installEventFilter(this);
      // textEdited fires for the user's typing only, so a setItemText() made inside onEditChanged
      // does not call it again.
      connect(edit, &QLineEdit::textEdited, this,
              [this, id] { procedure_.onEditChanged(*this, id); });
      return edit;
    }
    case ControlKind::GroupBox: {
      auto* box = new QGroupBox(text, this);
      box->lower();  // the controls inside it are its siblings and must stay on top
      return box;
    }
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
      auto* button = new QPushButton(text, this);
      // Qt makes buttons in a dialog auto-default, which would let whichever has the focus take
      // Enter. Switched off, Enter belongs to the template's default button.
      button->setAutoDefault(false);
      if (c.kind == ControlKind::DefPushButton) {
        button->setDefault(true);
        defaultButton_ = id;
      }
      connect(button, &QPushButton::clicked, this, [this, id] { procedure_.onCommand(*this, id); });
      return button;
    }
    case ControlKind::CheckBox: {
      auto* box = new QCheckBox(text, this);
      // clicked, unlike toggled, is not emitted by setChecked(), so the procedure can set boxes
      // without receiving a command for them.
      connect(box, &QCheckBox::clicked, this, [this, id] { procedure_.onCommand(*this, id); });
      return box;
    }
    case ControlKind::RadioButton: {
      auto* radio = new QRadioButton(text, this);
      radio->setAutoExclusive(false);  // groups follow the template, not the parent
      connect(radio, &QRadioButton::clicked, this, [this, id] { onRadioClicked(id); });
      return radio;
    }
    case ControlKind::Trackbar: {
      auto* slider = new QSlider(Qt::Horizontal, this);
      slider->setTickPosition(QSlider::NoTicks);
      // valueChanged also fires when the program moves the slider, which is why the trackbar
      // setters block signals.
      connect(slider, &QSlider::valueChanged, this,
              [this, id](int value) { procedure_.onTrackbar(*this, id, value); });
      return slider;
    }
  }
  return new QLabel(this);
}

bool DialogHost::eventFilter(QObject* watched, QEvent* event) {
  // An edit that gets the focus, the dialog's first one included, has its whole text selected,
  // so that typing replaces the number in it. A click places the caret where it lands instead.
  if (event->type() == QEvent::FocusIn) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
      edit->selectAll();
  }
  // The event still goes on to the base class, as selecting the text is an addition to the normal
  // focus handling.
  return QDialog::eventFilter(watched, event);
}

void DialogHost::onRadioClicked(int id) {
  // The clicked button is set as well as the others cleared, because without auto-exclusion a
  // click on a checked radio switches it off. The group is settled before onCommand, which
  // therefore reads the new choice.
  for (int other : RadioGroupOf(template_, id)) setChecked(other, other == id);
  procedure_.onCommand(*this, id);
}

int DialogHost::run() {
  procedure_.onInit(*this);
  // onInit may already call endDialog(); entering the loop then would show a dialog that has
  // ended.
  if (!ended_) exec();
  return result_;
}

// Null for an unknown id. The casts in the item methods pass null through, so setters do nothing
// and getters return an empty string, false or 0.
QWidget* DialogHost::control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

std::string DialogHost::itemText(int id) const {
  QWidget* w = control(id);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
  // One cast serves push buttons, check boxes and radio buttons, which share this base class.
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text().toStdString();
  return {};
}

void DialogHost::setItemText(int id, std::string_view text) {
  QWidget* w = control(id);
  if (auto* edit = qobject_cast<QLineEdit*>(w))
    edit->setText(FromStd(text));
  else if (auto* label = qobject_cast<QLabel*>(w))
    label->setText(FromStd(text));
  else if (auto* button = qobject_cast<QAbstractButton*>(w))
    button->setText(FromStd(text));
}

bool DialogHost::isChecked(int id) const {
  auto* button = qobject_cast<QAbstractButton*>(control(id));
  return button && button->isChecked();
}

void DialogHost::setChecked(int id, bool checked) {
  if (auto* button = qobject_cast<QAbstractButton*>(control(id))) button->setChecked(checked);
}

// A slider moved by the procedure does not report back, as on the desktop.
void DialogHost::setTrackbarRange(int id, int minimum, int maximum) {
  if (auto* slider = qobject_cast<QSlider*>(control(id))) {
    // A new range can move the value by itself: 80 becomes 50 under a range of 0 to 50, and
    // without the blocker that would reach onTrackbar.
    QSignalBlocker quiet(slider);
    slider->setRange(minimum, maximum);
  }
}

void DialogHost::setTrackbarPos(int id, int position) {
  if (auto* slider = qobject_cast<QSlider*>(control(id))) {
    QSignalBlocker quiet(slider);
    slider->setValue(position);
  }
}

int DialogHost::trackbarPos(int id) const {
  auto* slider = qobject_cast<QSlider*>(control(id));
  return slider ? slider->value() : 0;
}

void DialogHost::setSwatchColor(int id, ColorRef color) {
  if (QWidget* w = control(id)) {
    const PixelWord p = PixelFromColorRef(color);
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window,
                     QColor(static_cast<int>(RedOf(p)), static_cast<int>(GreenOf(p)),
                            static_cast<int>(BlueOf(p))));
    w->setPalette(palette);
    // A colour that is not opaque is shown over the view's checkerboard, as on the palette bar,
    // so that a transparent choice does not look like its RGB alone.
    auto* label = qobject_cast<QLabel*>(w);
    if (label && !IsOpaque(p)) {
      // Sized to the area inside the box frame, so the control must have its geometry by now; the
      // constructor sets it before onInit can run.
      QImage shown(label->contentsRect().size(), QImage::Format_RGB32);
      for (int y = 0; y < shown.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) row[x] = ShownOverChecker(p, x, y);
      }
      label->setPixmap(QPixmap::fromImage(shown));
    } else if (label) {
      // Drops the checkerboard picture left by an earlier translucent colour, which would
      // otherwise cover the palette colour just set.
      label->clear();
    }
  }
}

void DialogHost::enableItem(int id, bool enabled) {
  if (QWidget* w = control(id)) w->setEnabled(enabled);
}

void DialogHost::endDialog(int result) {
  // The first call decides the result and later ones are ignored. The flag is set before done(),
  // so a close event arriving from there is accepted without asking the procedure again.
  if (ended_) return;
  ended_ = true;
  result_ = result;
  done(result);
}

void DialogHost::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      // QDialog's own handling of Escape would reject the dialog directly, bypassing endDialog()
      // and leaving result_ unset by the procedure.
      procedure_.onCommand(*this, kIdCancel);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      procedure_.onCommand(*this, defaultButton_);
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void DialogHost::closeEvent(QCloseEvent* event) {
  if (!ended_) procedure_.onClose(*this);
  // Tested again because onClose may have called endDialog(). If it did not, the event is ignored
  // and the dialog stays open.
  if (ended_)
    event->accept();
  else
    event->ignore();
}

}  // namespace pict::ui
