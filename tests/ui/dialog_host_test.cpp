// The generic dialog host offscreen: controls placed from dialog units, user actions forwarded
// to the procedure, and the dialog's result.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "core/alpha.h"
#include "document/checkerboard.h"
#include "support/scripted_platform.h"
#include "ui/dialog_host.h"

using namespace pict;
using namespace pict::ui;

namespace {

// Describes small dialogs in code and runs DialogHost on them, with SizeProcedure answering its
// callbacks. Tests of layout and colours only construct the host, while tests of user actions go
// through RunWith, which plays them inside the dialog's own event loop and returns the value
// handed to endDialog. The control numbers tie the template, the procedure and the checks
// together, so a number changed in one place has to change in all.
DialogTemplate SizeDialog() {
  DialogTemplate t;
  t.name = "SIZE";
  t.caption = "Size";
  t.cx = 148;
  t.cy = 84;
  // The four numbers after each text are x, y, width and height in dialog units, not pixels.
  t.controls = {
      {3072, ControlKind::Edit, "", 50, 10, 40, 12},
      {3074, ControlKind::CheckBox, "Keep", 10, 30, 60, 10},
      {3075, ControlKind::RadioButton, "A", 10, 44, 30, 10, false, true},
      {3076, ControlKind::RadioButton, "B", 50, 44, 30, 10},
      {3080, ControlKind::Trackbar, "", 10, 56, 120, 12},
      {kIdOk, ControlKind::DefPushButton, "OK", 10, 66, 40, 14},
      {kIdCancel, ControlKind::PushButton, "Cancel", 90, 66, 40, 14},
  };
  return t;
}

// Accepts a positive width only, like the size dialogs.
struct SizeProcedure : DialogProcedure {
  // Stays 0 until OK accepts a value, so 0 after a run means that the dialog was cancelled.
  int width = 0;
  int slides = 0;
  void onInit(DialogContext& ctx) override {
    ctx.setItemText(3072, "640");
    ctx.setTrackbarRange(3080, 0, 510);
    ctx.setTrackbarPos(3080, 255);
    ctx.setChecked(3075, true);
  }
  void onCommand(DialogContext& ctx, int id) override {
    if (id == kIdOk) {
      auto v = ctx.itemInt(3072, true);
      // Returning without endDialog keeps the dialog open. Text such as "12px" yields no value at
      // all, while " 320 " is read as 320.
      if (!v || *v <= 0) return;
      width = *v;
      ctx.endDialog(1);
    } else if (id == kIdCancel) {
      ctx.endDialog(0);
    }
  }
  void onTrackbar(DialogContext&, int, int) override { ++slides; }
};

template <class Act>
int RunWith(const DialogTemplate& t, DialogProcedure& proc, Act act) {
  testing::ScriptedPlatform platform;
  DialogHost host(t, proc, platform, nullptr);
  // Queued before run() blocks, so it fires once the dialog's loop is turning. The action has to
  // end the dialog itself, by an accepted OK or by Cancel, or run() does not return.
  QTimer::singleShot(0, [&] { act(host); });
  return host.run();
}

}  // namespace

class DialogHostTest : public QObject {
  Q_OBJECT
 private slots:
  void placesControlsInDialogUnits() {
    const DialogTemplate t = SizeDialog();
    SizeProcedure proc;
    testing::ScriptedPlatform platform;
    DialogHost host(t, proc, platform, nullptr);
    // The units depend on the font, so the expected pixels are worked out from the host's own font
    // instead of being written as fixed numbers.
    const DialogUnits du = DialogUnitsFor(host.font());
    QVERIFY(du.baseX > 0 && du.baseY > 0);
    QCOMPARE(host.control(3072)->geometry(), QRect(du.x(50), du.y(10), du.x(40), du.y(12)));
    QCOMPARE(host.size(), QSize(du.x(148), du.y(84)));
  }

  void refusesTextThatIsNotANumberAndAcceptsAValue() {
    SizeProcedure proc;
    const int result = RunWith(SizeDialog(), proc, [](DialogHost& host) {
      auto* edit = qobject_cast<QLineEdit*>(host.control(3072));
      QCOMPARE(edit->text(), QStringLiteral("640"));
      edit->setText(QStringLiteral("12px"));
      QTest::mouseClick(qobject_cast<QPushButton*>(host.control(kIdOk)), Qt::LeftButton);
      QVERIFY(host.isVisible());  // still open
      edit->setText(QStringLiteral(" 320 "));
      // Return goes to the dialog, not to a button, so this also checks that OK acts as the
      // default button.
      QTest::keyClick(&host, Qt::Key_Return);
    });
    QCOMPARE(result, 1);
    QCOMPARE(proc.width, 320);
  }

  // A swatch shows an opaque colour as its fill, and one that is not opaque over the view's
  // checkerboard, so that a transparent rotation fill does not look like black.
  void swatchShowsAColourThatIsNotOpaqueOverTheCheckerboard() {
    DialogTemplate t;
    t.cx = 100;
    t.cy = 60;
    t.controls = {{3073, ControlKind::ColorSwatch, "", 10, 10, 40, 30}};
    SizeProcedure proc;
    testing::ScriptedPlatform platform;
    DialogHost host(t, proc, platform, nullptr);
    auto* swatch = qobject_cast<QLabel*>(host.control(3073));
    QVERIFY(swatch);
    host.setSwatchColor(3073, ColorRefFromPixel(kTransparentPixel));
    const QImage shown = swatch->pixmap().toImage();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.pixel(0, 0) & 0xFFFFFFu, kCheckerLight);
    // Eight pixels to the right lies in the next square of the checkerboard, hence the dark shade.
    QCOMPARE(shown.pixel(8, 0) & 0xFFFFFFu, kCheckerDark);
    host.setSwatchColor(3073, ColorRefFromPixel(MakePixelWithAlpha(255, 0, 0, 128)));
    QCOMPARE(swatch->pixmap().toImage().pixel(0, 0) & 0xFFFFFFu,
             ComposeOverOpaque(MakePixelWithAlpha(255, 0, 0, 128), kCheckerLight));
    host.setSwatchColor(3073, MakeColorRef(255, 0, 0));
    // An opaque colour must also drop the pixmap left from the colour before, or the old picture
    // would still cover the fill.
    QVERIFY(swatch->pixmap().isNull());
    QCOMPARE(swatch->palette().color(QPalette::Window), QColor(255, 0, 0));
  }

  void radioGroupsFollowTheTemplateAndSlidersReportUserMoves() {
    SizeProcedure proc;
    RunWith(SizeDialog(), proc, [&](DialogHost& host) {
      QCOMPARE(proc.slides, 0);  // positions set by the procedure do not report back
      auto* b = qobject_cast<QRadioButton*>(host.control(3076));
      QTest::mouseClick(b, Qt::LeftButton);
      QVERIFY(b->isChecked());
      QVERIFY(!host.isChecked(3075));
      // Stands in for a user's move: unlike the position set in onInit, it must reach the
      // procedure, and exactly once.
      qobject_cast<QSlider*>(host.control(3080))->setValue(300);
      QCOMPARE(proc.slides, 1);
      QCOMPARE(host.trackbarPos(3080), 300);
      // Escape arrives as kIdCancel, which ends the dialog without touching the width.
      QTest::keyClick(&host, Qt::Key_Escape);
    });
    QCOMPARE(proc.width, 0);
  }
};

QTEST_MAIN(DialogHostTest)
#include "dialog_host_test.moc"
