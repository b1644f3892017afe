// The main window offscreen: geometry, menus, zoom painting and the end of the program.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "core/file_io.h"
#include "formats/bmp/bmp_writer.h"
#include "ui/main_window.h"
#include "ui/status_bar_widget.h"
#include "ui/view_widget.h"

using namespace pict;
using namespace pict::ui;

namespace {

// Records the events the canvas hands on, and holds the capture from press to release.
struct RecordingTool : Tool {
  // One entry for each callback, in order of arrival: 'p' press, 'm' move, 'r' release, 'c'
  // cancel. A cancel has no pointer data, so its event is default-constructed.
  std::vector<std::pair<char, PointerEvent>> events;
  void press(ToolEnvironment& env, const PointerEvent& e) override {
    events.push_back({'p', e});
    env.setCapture(true);
  }
  void move(ToolEnvironment&, const PointerEvent& e) override { events.push_back({'m', e}); }
  void release(ToolEnvironment& env, const PointerEvent& e) override {
    events.push_back({'r', e});
    env.setCapture(false);
  }
  // Drops the capture as a release does, because a cancelled press gets no release of its own.
  void cancel(ToolEnvironment& env) override {
    events.push_back({'c', {}});
    env.setCapture(false);
  }
};

// Delivers one mouse event synchronously, so its effects can be checked on return and the event
// may live on the stack. `button` is the one that changed and `held` those down afterwards: a
// release of the right button passes RightButton and NoButton. `at` is in widget coordinates and
// may lie outside the widget.
void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, modifiers);
  QApplication::sendEvent(w, &e);
}

}  // namespace

// Tests that need a window build their own, so each starts from a blank white 100 x 100 picture
// unless it names a file. Commands go through the window's actions or straight to the frame. Menu
// states are read after emitting aboutToShow by hand, which stands in for opening the menu, and
// painting is checked on grabbed pixels.
class MainWindowTest : public QObject {
  Q_OBJECT

  static ScreenMetrics Desktop() {
    ScreenMetrics m;
    m.workArea = {0, 0, 1024, 768};
    m.scrollBarThickness = 16;
    return m;
  }

  // grab() makes the widget paint itself into a pixmap, so the result does not depend on what is
  // on the screen. `p` counts image pixels, which equal widget coordinates at a device pixel ratio
  // of 1.
  static QColor PixelOf(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }

 private slots:
  void titleSizeAndLayout() {
    MainWindow window(Desktop(), std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Untitled - Pictorine"));
    QCOMPARE(window.minimumSize(), QSize(450, 450));
    QCoreApplication::processEvents();

    const FrameLayout& l = window.frame().layout();
    QCOMPARE(window.view()->geometry(), QRect(l.view.x, l.view.y, l.view.width, l.view.height));
    QCOMPARE(l.toolPanel.width, 60);
    QCOMPARE(l.paletteBar.height, 50);
    QCOMPARE(l.paletteBar.y + 50, l.statusBar.y);
    QCOMPARE(window.frame().statusBar().text(0), std::string("\t100 x 100 x 24 BPP"));
  }

  void applicationIconIsCompiledIn() {
    const QIcon icon(QStringLiteral(":/pictorine.ico"));
    QVERIFY(!icon.isNull());
    // value(0) gives an invalid size when the list is empty, so a missing image fails the
    // comparison instead of reading past the end.
    QCOMPARE(icon.availableSizes().value(0), QSize(32, 32));
  }

  void menusShowOnlyWhatIsBuilt() {
    MainWindow window(Desktop(), std::nullopt);
    QStringList titles;
    for (QAction* a : window.menuBar()->actions()) titles << a->text();
    QCOMPARE(titles.first(), QStringLiteral("&File"));
    QVERIFY(titles.contains(QStringLiteral("&Zoom")));
    QVERIFY(window.action(CommandId::Exit));
    QCOMPARE(window.action(CommandId::Zoom800)->text(), QStringLiteral("&800%"));
  }

  void zoomPaintsEnlargedPixelsAndMovesTheCheckMark() {
    MainWindow window(Desktop(), std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Pixel words are 0x00RRGGBB, so this is pure red; pixel (1, 0) is the second one in the top
    // row.
    window.frame().document().surface().at(1, 0) = 0x00FF0000;  // a red pixel beside the corner
    window.frame().document().commitSurface();
    window.action(CommandId::Zoom800)->trigger();
    QCoreApplication::processEvents();
    emit window.popup(PopupId::Zoom)->aboutToShow();
    QVERIFY(window.action(CommandId::Zoom800)->isChecked());
    QVERIFY(!window.action(CommandId::Zoom100)->isChecked());

    // The image sits one pixel into the host, inside the view's two-pixel edge.
    const int origin = kViewBorder + 1;
    // At 800 % pixel (1, 0) covers canvas columns 8 to 15 and rows 0 to 7. The probes take its
    // first and last corner, and the nearest corners of the white pixels (0, 0) and (2, 1), so an
    // image shifted by one would fail.
    QCOMPARE(PixelOf(window.view(), {origin + 7, origin + 7}), QColor(Qt::white));
    QCOMPARE(PixelOf(window.view(), {origin + 8, origin}), QColor(Qt::red));
    QCOMPARE(PixelOf(window.view(), {origin + 15, origin + 7}), QColor(Qt::red));
    QCOMPARE(PixelOf(window.view(), {origin + 16, origin + 8}), QColor(Qt::white));
  }

  // The grid's lines lie on the first zoomed column and row of each image pixel but the first,
  // black over light pixels and white over dark ones; the picture itself keeps its pixels.
  void gridDrawsContrastingLinesBetweenPixelsFrom400Percent() {
    MainWindow window(Desktop(), std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Bitmap32& surface = window.frame().document().surface();
    // At 400 % the block covers canvas columns and rows 16 to 23, with a grid line through its
    // middle at 20.
    for (int y = 4; y < 6; ++y)
      for (int x = 4; x < 6; ++x) surface.at(x, y) = 0;  // a black 2 x 2 block
    window.frame().document().commitSurface();
    window.action(CommandId::Zoom400)->trigger();
    window.action(CommandId::ShowGrid)->trigger();
    QVERIFY(window.frame().state().showGrid);
    QCoreApplication::processEvents();
    const int origin = kViewBorder + 1;
    struct Probe {
      QPoint canvas;
      QColor colour;
    };
    // Pixel n starts at canvas position 4n, so lines run where x or y is a multiple of 4 other
    // than 0. The point (5, 5) lies one past both lines and shows the picture itself.
    const Probe probes[] = {
        {{4, 1}, Qt::black},    // the line left of pixel (1, 0), over white
        {{1, 8}, Qt::black},    // the line above pixel (0, 2)
        {{5, 5}, Qt::white},    // inside pixel (1, 1)
        {{0, 1}, Qt::white},    // no line along the image's left edge
        {{20, 17}, Qt::white},  // the line inside the black block, over black
        {{17, 17}, Qt::black},  // inside the black block
    };
    const QImage shown = window.view()->grab().toImage();
    for (const Probe& p : probes)
      QCOMPARE(shown.pixelColor(p.canvas + QPoint(origin, origin)), p.colour);
    // A grid line was just seen over this pixel in the view; its committed value is still white,
    // so the grid is not drawn into the picture.
    QCOMPARE(window.frame().document().committed().at(1, 0), PixelWord{0x00FFFFFF});

    // At 200 % the grid stays switched on but is neither drawn nor offered.
    window.action(CommandId::Zoom200)->trigger();
    QCoreApplication::processEvents();
    // At 200 % pixel (2, 0) starts at canvas column 4, where a grid line would show as black.
    QCOMPARE(PixelOf(window.view(), {origin + 4, origin + 1}), QColor(Qt::white));
    emit window.popup(PopupId::Zoom)->aboutToShow();
    QVERIFY(!window.action(CommandId::ShowGrid)->isEnabled());
    QVERIFY(window.action(CommandId::ShowGrid)->isChecked());
    emit window.popup(PopupId::Zoom)->aboutToHide();
  }

  void refusalsAreNotedInTheStatusBar() {
    MainWindow window(Desktop(), std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.action(CommandId::Zoom200)->trigger();
    QVERIFY(window.statusBarWidget()->note().isEmpty());
    // Taken while the note is still empty; the comparison at the end then proves that the note is
    // painted and not merely stored.
    const QImage before = window.statusBarWidget()->grab().toImage();
    window.frame().toolPanel().pressToolButton(ToolId::Text);
    QCOMPARE(window.statusBarWidget()->note(), QStringLiteral("The text tool works at 100 % only"));
    QVERIFY(window.statusBarWidget()->grab().toImage() != before);
  }

  void opensTheFileNamedAtStart() {
    const QString path = QDir::temp().filePath(QStringLiteral("pict-ui-start.bmp"));
    Bitmap32 picture(30, 20, 0x000000FF);  // blue
    QVERIFY(WriteFileAtomically(path.toStdString(), EncodeBmp(picture, 24)->bytes).ok());
    MainWindow window(Desktop(), path.toStdString());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QCOMPARE(window.frame().document().width(), 30);
    QCOMPARE(window.windowTitle(), QStringLiteral("pict-ui-start.bmp - Pictorine"));
    QCOMPARE(window.frame().statusBar().text(0), std::string("\t30 x 20 x 24 BPP"));
    const int origin = kViewBorder + 1;
    // The last pixel of the 30 x 20 picture, so its far corner has been painted too.
    QCOMPARE(PixelOf(window.view(), {origin + 29, origin + 19}), QColor(Qt::blue));
    QVERIFY(window.action(CommandId::Save));
    emit window.popup(PopupId::File)->aboutToShow();
    QVERIFY(window.action(CommandId::Save)->isEnabled());
    QFile::remove(path);
  }

  void undoIsGreyedUntilThereIsAnEdit() {
    MainWindow window(Desktop(), std::nullopt);
    emit window.popup(PopupId::Edit)->aboutToShow();
    QVERIFY(!window.action(CommandId::Undo)->isEnabled());
    QVERIFY(!window.action(CommandId::Repeat)->isEnabled());
  }

  void firstPaintIsSignalled() {
    MainWindow window(Desktop(), std::nullopt);
    // The spy has to exist before show(), or a paint during show() would go uncounted.
    QSignalSpy spy(&window, &MainWindow::firstPainted);
    window.show();
    // wait() sees only signals that arrive while it waits. If the first paint came earlier, it
    // times out and the count of 1 decides.
    QVERIFY(spy.wait(2000) || spy.count() == 1);
  }

  // Last: ending the program also ends the test's event loop.
  void mouseReachesTheToolThroughTheZoomAndOutsideTheView() {
    MainWindow window(Desktop(), std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.frame().dispatchCommand(CommandId::Zoom400);
    window.frame().pumpMessages();
    auto owned = std::make_unique<RecordingTool>();
    // The frame takes ownership of the tool; this pointer is for reading the events and is valid
    // only while the frame keeps the tool.
    RecordingTool* tool = owned.get();
    window.frame().setTool(std::move(owned));
    ViewWidget* view = window.view();
    // Canvas position = view position - 2 (client edge) - 1 (the canvas in its host).
    SendMouse(view, QEvent::MouseButtonPress, {10, 12}, Qt::RightButton, Qt::RightButton,
              Qt::ShiftModifier);
    SendMouse(view, QEvent::MouseMove, {-20, 12}, Qt::NoButton, Qt::RightButton);
    SendMouse(view, QEvent::MouseButtonRelease, {-20, 12}, Qt::RightButton, Qt::NoButton);
    SendMouse(view, QEvent::MouseButtonDblClick, {30, 30}, Qt::LeftButton, Qt::LeftButton);
    // The double click has set the capture and no release follows, so Escape arrives in the middle
    // of a press.
    QTest::keyClick(view, Qt::Key_Escape);
    // Checked before the indexing below, since a failed comparison leaves the test.
    QCOMPARE(tool->events.size(), size_t(5));
    QCOMPARE(tool->events[0].first, 'p');
    // View position (10, 12) is canvas (7, 9), which at four canvas pixels to one gives picture
    // pixel (1, 2).
    QCOMPARE(tool->events[0].second.canvasX, 7);
    QCOMPARE(tool->events[0].second.x, 1);
    QCOMPARE(tool->events[0].second.y, 2);
    QCOMPARE(tool->events[0].second.button, MouseButton::Right);
    QCOMPARE(tool->events[0].second.modifiers, uint8_t(kShiftDown));
    QCOMPARE(tool->events[1].first, 'm');
    // The division rounds down: -23 / 4 is -5.75 and gives -6. Rounding towards zero would give
    // -5, and would put canvas -3 to -1 on pixel 0.
    QCOMPARE(tool->events[1].second.x, -6);  // canvas -23 at 400 %
    QCOMPARE(tool->events[1].second.buttonsHeld, uint8_t(kRightHeld));
    QCOMPARE(tool->events[2].first, 'r');
    QCOMPARE(tool->events[3].first, 'p');  // a double click is a second press
    QCOMPARE(tool->events[3].second.x, 6);
    QCOMPARE(tool->events[4].first, 'c');
  }

  void widgetsGoBeforeTheFrameTheyReadFrom() {
    auto window = std::make_unique<MainWindow>(Desktop(), std::nullopt);
    // Starts as false, so the test also fails if the view's destroyed signal does not come.
    bool frameAliveWhenViewWent = false;
    // reset() empties the unique_ptr before it deletes the window, so the lambda needs a plain
    // pointer to reach the frame during destruction.
    MainWindow* w = window.get();
    QObject::connect(window->view(), &QObject::destroyed,
                     [&] { frameAliveWhenViewWent = !w->frame().destroyed(); });
    window.reset();
    QVERIFY(frameAliveWhenViewWent);
  }

  void exitEndsTheProgram() {
    MainWindow window(Desktop(), std::nullopt);
    window.show();
    window.action(CommandId::Exit)->trigger();
    // The window object is still in scope here, so its frame can be asked after the program has
    // ended.
    QVERIFY(window.frame().destroyed());
  }
};

// Runs the private slots in the order of their declaration within one QApplication, which makes
// their order in the class matter.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
