// Long work in the window offscreen: an operation on a large picture runs on the worker while
// the status bar shows it with Cancel, and Cancel leaves the document as it was; so does the
// paste of a large picture.

#include <QAction>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "core/standalone_operand.h"
#include "imageops/transforms/effect_command.h"
#include "ui/long_work_panel.h"
#include "ui/main_window.h"

using namespace pict;
using namespace pict::ui;

namespace {

// Drives commands on a 3000 x 2000 picture through their menu actions and watches the work start,
// show its panel and end. trigger() returns while the worker is still busy, so the running state
// is checked at once; the end is awaited with QTRY_VERIFY, which keeps the event loop turning.
// Results are compared with copies of the pixels made before the command ran.
class LongWorkUiTest : public QObject {
  Q_OBJECT

  static ScreenMetrics Desktop() {
    ScreenMetrics m;
    m.workArea = {0, 0, 1024, 768};
    m.scrollBarThickness = 16;
    return m;
  }

  // A picture large enough for the worker, shown in a window whose panel shows at once.
  static Bitmap32 OpenLargePicture(MainWindow& window) {
    Bitmap32 picture(3000, 2000);
    // The low 24 bits of the product differ for each i below 2^24, and 6,000,000 pixels stay under
    // that, so no two pixels are alike and a misplaced one breaks the comparison. Pixel 1, for
    // example, is 0x9E3779B1 masked to 0x003779B1.
    for (size_t i = 0; i < picture.pixels.size(); ++i)
      picture.pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0x00FFFFFF;
    window.frame().document().replaceImage(Bitmap32(picture));
    window.frame().document().refreshDisplay();
    window.frame().pumpMessages();
    // With no delay the panel is up as soon as work starts, so a test can check isVisible()
    // straight after trigger().
    window.longWorkPanel()->setShowAfter(0);
    return picture;
  }

 private slots:
  void cancelLeavesTheDocumentUnchanged() {
    MainWindow window(Desktop(), std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const Bitmap32 original = OpenLargePicture(window);
    MainFrame& frame = window.frame();
    const uint64_t stateBefore = frame.document().history().currentStateId();

    window.action(CommandId::EmbossColorized)->trigger();
    QVERIFY(frame.longWorkRunning());
    LongWorkPanel* panel = window.longWorkPanel();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->text(), QStringLiteral("Emboss Colorized"));
    QVERIFY(!frame.commandAvailable(CommandId::Undo));
    QTest::mouseClick(panel->cancelButton(), Qt::LeftButton);
    // The work need not have stopped when the click returns, so the test waits for it.
    QTRY_VERIFY(!frame.longWorkRunning());
    QVERIFY(!panel->isVisible());

    QVERIFY(frame.document().committed() == original);
    QVERIFY(frame.document().surface() == original);
    QCOMPARE(frame.document().history().currentStateId(), stateBefore);
    QVERIFY(!frame.document().history().canUndo());
    QVERIFY(frame.commandAvailable(CommandId::EmbossColorized));
  }

  void completedWorkCommitsOneStep() {
    MainWindow window(Desktop(), std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const Bitmap32 original = OpenLargePicture(window);
    // The same effect, run directly on a copy in the test's own thread, gives the pixels the
    // worker has to match.
    StandaloneOperand expected{Bitmap32(original)};
    ApplyEffect(expected.operand, Effect::Negative);
    MainFrame& frame = window.frame();

    window.action(CommandId::Negative)->trigger();
    QVERIFY(frame.longWorkRunning());
    QTRY_VERIFY(!frame.longWorkRunning());
    QVERIFY(!window.longWorkPanel()->isVisible());
    QVERIFY(frame.document().committed() == expected.pixels);
    QVERIFY(frame.document().surface() == expected.pixels);
    QVERIFY(frame.document().history().canUndo());
  }

  void aLargePasteRunsOnTheWorkerAndCancelKeepsTheSelectionThatFloats() {
    MainWindow window(Desktop(), std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const Bitmap32 original = OpenLargePicture(window);
    MainFrame& frame = window.frame();
    window.action(CommandId::SelectAll)->trigger();
    window.action(CommandId::Copy)->trigger();
    // Kept by value, since the paste further down puts another selection in its place.
    const Bitmap32 copied = frame.document().selection().pixels;
    QVERIFY(copied == original);
    const uint64_t stateBefore = frame.document().history().currentStateId();

    window.action(CommandId::Paste)->trigger();
    QVERIFY(frame.longWorkRunning());
    LongWorkPanel* panel = window.longWorkPanel();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->text(), QStringLiteral("Pasting"));
    QVERIFY(!frame.commandAvailable(CommandId::Paste));
    QTest::mouseClick(panel->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!frame.longWorkRunning());
    QVERIFY(!panel->isVisible());
    // The lifted selection still floats where it was taken from.
    QVERIFY(frame.document().hasSelection());
    // Column 0 is where the selection was lifted from; a pasted one carries kNotLifted instead, so
    // this value shows that the old selection survived.
    QCOMPARE(frame.document().selection().originX, 0);
    QCOMPARE(frame.document().history().currentStateId(), stateBefore);

    // The same paste again, this time left to finish, also shows that the cancel did not use up
    // the copied picture.
    window.action(CommandId::Paste)->trigger();
    QVERIFY(frame.longWorkRunning());
    QTRY_VERIFY(!frame.longWorkRunning());
    QVERIFY(frame.document().hasSelection());
    QCOMPARE(frame.document().selection().originX, kNotLifted);
    QVERIFY(frame.document().selection().pixels == copied);
    QVERIFY(frame.document().committed() == original);
  }
};

}  // namespace

QTEST_MAIN(LongWorkUiTest)
#include "long_work_ui_test.moc"
