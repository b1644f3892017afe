// The main window under a real window manager (openbox on Xvfb, through Qt's xcb platform): the
// frame, title bar included, fills the desktop's work area from its top-left corner, so that
// the title bar and its close button are on the screen.

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "ui/main_window.h"

using namespace pict::ui;

class FrameGeometryTest : public QObject {
  Q_OBJECT

 private slots:
  void theFrameFillsTheWorkArea() {
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    MainWindow window(DesktopMetrics(), std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE_WITH_TIMEOUT(window.frameGeometry(), workArea, 5000);
    // The decorations take room above the client: the title bar is there, on the screen.
    QVERIFY(window.geometry().top() > workArea.top());
    QVERIFY(workArea.contains(window.geometry()));
    // And the layout followed the client's size.
    QTRY_COMPARE(window.frame().layout().statusBar.y + window.frame().layout().statusBar.height,
                 window.centralWidget()->height());
  }
};

QTEST_MAIN(FrameGeometryTest)
#include "frame_geometry_test.moc"
