// Typing into the program's dialogs as a user does: the edit that has the focus holds its
// whole text selected, so the number typed replaces the old one. Each dialog is opened from
// the menu and its result checked on the picture or the files written.

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "ui/main_window.h"
#include "ui/modal_script.h"

using namespace pict;
using namespace pict::ui;
using pict::ui::testing::ModalScript;

namespace {

ScreenMetrics Desktop() {
  ScreenMetrics m;
  m.workArea = {0, 0, 800, 600};
  return m;
}

// Closes the dialog unless the step got to its end, so that a failed check fails the test
// instead of leaving the dialog's event loop running for ever.
struct CloseUnlessFinished {
  QPointer<QWidget> dialog;
  bool finished = false;
  ~CloseUnlessFinished() {
    if (!finished && dialog) dialog->close();
  }
};

// Types into the dialog's focused edit, then presses keys after it (Tab, Return).
ModalScript::Step TypeInto(QStringList texts) {
  return [texts](QWidget* dialog) {
    CloseUnlessFinished guard{dialog};
    for (int i = 0; i < texts.size(); ++i) {
      // The focus arrives when the dialog is activated, which on a busy machine can come a
      // little after it is shown.
      QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QLineEdit*>(QApplication::focusWidget()), 10000);
      QWidget* focused = QApplication::focusWidget();
      QTest::keyClicks(focused, texts[i]);
      QTest::keyClick(focused, i + 1 < texts.size() ? Qt::Key_Tab : Qt::Key_Return);
    }
    guard.finished = true;
  };
}

}  // namespace

class DialogTypingTest : public QObject {
  Q_OBJECT

 private slots:
  void rotateCustomTakesTheTypedAngle() {
    MainWindow window(Desktop(), std::nullopt);
    window.show();
    ModalScript script({TypeInto({QStringLiteral("45")})});
    window.action(CommandId::RotateCustom)->trigger();
    QVERIFY(script.done());
    QCOMPARE(window.frame().state().rotation.rotationAngleText, std::string("45"));
    // A 100 x 100 square turned by 45 degrees needs about 100 x sqrt(2) on each side.
    const int32_t side = window.frame().document().width();
    QVERIFY2(side >= 141 && side <= 146, qPrintable(QString::number(side)));
    QCOMPARE(window.frame().document().height(), side);
  }

  void resizeTakesTheTypedWidthAndHeight() {
    MainWindow window(Desktop(), std::nullopt);
    window.show();
    ModalScript script({TypeInto({QStringLiteral("50"), QStringLiteral("40")})});
    window.action(CommandId::Resize)->trigger();
    QVERIFY(script.done());
    QCOMPARE(window.frame().document().width(), 50);
    QCOMPARE(window.frame().document().height(), 40);
  }

  void multipleRotationTakesTheTypedStep() {
    MainWindow window(Desktop(), std::nullopt);
    window.show();
    QTemporaryDir dir;
    ModalScript script({TypeInto({QStringLiteral("90")}), [&](QWidget* w) {
                          auto* chooser = qobject_cast<QFileDialog*>(w);
                          QVERIFY(chooser);
                          chooser->selectFile(dir.filePath(QStringLiteral("spin.bmp")));
                          QMetaObject::invokeMethod(chooser, "accept");
                        }});
    window.action(CommandId::MultipleRotation)->trigger();
    QVERIFY(script.done());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("spin000.bmp"), QStringLiteral("spin090.bmp"),
                          QStringLiteral("spin180.bmp"), QStringLiteral("spin270.bmp")}));
  }
};

QTEST_MAIN(DialogTypingTest)
#include "dialog_typing_test.moc"
