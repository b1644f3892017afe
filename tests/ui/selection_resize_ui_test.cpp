// The floating selection's handles, keys and autoscroll in the real window, offscreen: each
// handle dragged at 100 % and at 400 % gives what Resize gives on the selection and comes back
// with Undo; the arrows nudge and Escape finishes; a text box grows to show its lines.

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "core/standalone_operand.h"
#include "imageops/resize/resize_operand.h"
#include "tools/selection_tools.h"
#include "ui/main_window.h"
#include "ui/selection_overlay.h"
#include "ui/text_box_layout.h"
#include "ui/view_widget.h"

using namespace pict;
using namespace pict::ui;

namespace {

// Hand-made mouse events go to the view of a real MainWindow, and the tests compare the floating
// selection, the status bar and the committed pixels with values worked out here. OpenWindow gives
// each case a fresh window with a known picture and tool, ViewOf turns image pixels into view
// positions, and Drag or Lift makes the selection to work on. Expected pixels come from Gradient
// and, for resizing, from Resampled, which runs the resize operation outside the window. After a
// step that posts work, a test pumps the frame's messages and Qt's events before it reads the
// result.
void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A left-button drag on the view between two view positions.
void Drag(QWidget* view, QPoint from, QPoint to) {
  SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  // A move names no button of its own; the held set is what makes it a drag. On release the held
  // set is already empty, as Qt reports it for a real mouse.
  SendMouse(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  QCoreApplication::processEvents();
}

// Red follows the column and green the row, so a block that lands one pixel off compares unequal.
// Pixel (30, 30), for example, has red 60, green 90 and blue 900 & 0xFF = 132.
Bitmap32 Gradient(int32_t w, int32_t h) {
  Bitmap32 b(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      b.at(x, y) = static_cast<uint32_t>((x * 2) << 16 | (y * 3) << 8 | ((x * y) & 0xFF));
  return b;
}

// Gives the expected pixels by resizing a separate copy, so the window's selection is not touched.
// If the resize fails, the result is an empty bitmap, which cannot equal a selection that has
// pixels.
Bitmap32 Resampled(const Bitmap32& pixels, int32_t width, int32_t height) {
  StandaloneOperand operand(pixels, true);
  if (!ResizeOperandTo(operand.operand, width, height).ok()) return {};
  return operand.pixels;
}

}  // namespace

class SelectionResizeUiTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MainWindow> OpenWindow(ToolId tool, Bitmap32 picture) {
    ScreenMetrics desktop;
    desktop.workArea = {0, 0, 1024, 768};
    auto window = std::make_unique<MainWindow>(desktop, std::nullopt);
    window->show();
    // QVERIFY returns without a value and so cannot be used in a function that has a result. Null
    // reports the failure, and each caller checks for it.
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    window->frame().document().replaceImage(std::move(picture));
    window->frame().document().refreshDisplay();
    window->frame().state().toolState.tool = tool;
    window->frame().setTool(MakeSelectionTool(tool));
    window->frame().pumpMessages();
    QCoreApplication::processEvents();
    return window;
  }

  // The view position of image pixel `p`'s first zoomed pixel.
  static QPoint ViewOf(MainWindow& window, PixelPoint p) {
    // The geometry is asked at the time of the call, so positions must be taken after a zoom or
    // scroll and not kept across one.
    const ViewPoint v = window.frame().view().geometry().imageToView(p);
    return {v.x, v.y};
  }

  // Lifts the 30 x 20 pixels at (30, 30) with the rectangle tool.
  static void Lift(MainWindow& window) {
    // The end pixel belongs to the selection: columns 30 to 59 and rows 30 to 49 give the
    // rectangle {30, 30, 60, 50}, whose right and bottom are exclusive.
    Drag(window.view(), ViewOf(window, {30, 30}), ViewOf(window, {59, 49}));
  }

 private slots:
  void eachHandleResizesAsResizeDoesAtEveryZoom() {
    const Bitmap32 picture = Gradient(120, 90);
    struct Handle {
      SelectionPart part;
      int outX, outY;  // the direction that grows the selection
    };
    // Clockwise from the top left, the same order as the result of HandleRects, which is indexed
    // with i below. A row moved here would grab another handle's square.
    const Handle handles[] = {
        {SelectionPart::TopLeft, -1, -1},   {SelectionPart::Top, 0, -1},
        {SelectionPart::TopRight, 1, -1},   {SelectionPart::Right, 1, 0},
        {SelectionPart::BottomRight, 1, 1}, {SelectionPart::Bottom, 0, 1},
        {SelectionPart::BottomLeft, -1, 1}, {SelectionPart::Left, -1, 0},
    };
    for (const auto& [shift, zoom] :
         {std::pair{0, CommandId::Zoom100}, std::pair{2, CommandId::Zoom400}}) {
      for (size_t i = 0; i < std::size(handles); ++i) {
        const Handle& h = handles[i];
        const QString what = QStringLiteral("handle %1 at zoom shift %2").arg(i).arg(shift);
        auto window = OpenWindow(ToolId::SelectRect, picture);
        QVERIFY(window);
        MainFrame& frame = window->frame();
        frame.dispatchCommand(zoom);
        frame.pumpMessages();
        Lift(*window);
        ImageDocument& doc = frame.document();
        QVERIFY2(doc.selection().rect() == (PixelRect{30, 30, 60, 50}), qPrintable(what));
        // Copied before the handle moves, because the resize changes the selection's pixels and
        // both expected images are resampled from the lifted ones.
        const Bitmap32 lifted = doc.selection().pixels;
        const CanvasGeometry geometry = frame.view().geometry();
        const ViewRect handle =
            HandleRects(geometry.imageBlockToView({30, 30}, 30, 20), geometry.clientArea())[i];
        const QPoint grab(handle.x + kHandleSize / 2, handle.y + kHandleSize / 2);
        // The square is drawn there: a black edge around white.
        const QImage shot = window->view()->grab().toImage();
        QVERIFY2(shot.pixelColor(handle.x, handle.y) == QColor(Qt::black), qPrintable(what));
        QVERIFY2(shot.pixelColor(grab) == QColor(Qt::white), qPrintable(what));
        // Six image pixels outward, and a zoomed pixel less than a seventh.
        const int step = (6 << shift) + (1 << shift) - 1;
        // At 400 % the step is 24 + 4 - 1 = 27 view pixels, at 100 % it is 6. Both must count as
        // six image pixels in either direction, so the part pixel is dropped towards zero: -27 / 4
        // rounded down would give 7 for the left and top handles.
        const QPoint to = grab + QPoint(h.outX * step, h.outY * step);
        // Sent one by one and not through Drag, because the status bar's size is checked while the
        // button is still down.
        SendMouse(window->view(), QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        SendMouse(window->view(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        // Only the sides the handle belongs to move. TopLeft gives {24, 24, 60, 50}, shown as "36
        // x 26"; Right gives {30, 30, 66, 50}, shown as "36 x 20".
        const PixelRect box{30 + std::min(h.outX, 0) * 6, 30 + std::min(h.outY, 0) * 6,
                            60 + std::max(h.outX, 0) * 6, 50 + std::max(h.outY, 0) * 6};
        const std::string size = std::to_string(box.width()) + " x " + std::to_string(box.height());
        QVERIFY2(frame.statusBar().text(2) == size, qPrintable(what));
        SendMouse(window->view(), QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        QVERIFY2(doc.selection().rect() == box, qPrintable(what));
        QVERIFY2(doc.selection().pixels == Resampled(lifted, box.width(), box.height()),
                 qPrintable(what));
        // Finished by a right click on it: pasted back as one step, and Undo brings the
        // picture back.
        const int before = doc.history().undoCount();
        // The boxes only grow from {30, 30, 60, 50}, so (40, 40) lies inside the selection for
        // each handle.
        const QPoint inside = ViewOf(*window, {40, 40});
        SendMouse(window->view(), QEvent::MouseButtonPress, inside, Qt::RightButton,
                  Qt::RightButton);
        QVERIFY2(!doc.hasSelection(), qPrintable(what));
        QVERIFY2(doc.history().undoCount() == before + 1, qPrintable(what));
        // The grown box covers the whole place the pixels were lifted from, so the picture with
        // the resized block laid over it is the full expected result.
        Bitmap32 expected = picture;
        const Bitmap32 resized = Resampled(lifted, box.width(), box.height());
        for (int32_t y = 0; y < resized.height; ++y)
          for (int32_t x = 0; x < resized.width; ++x)
            expected.at(box.left + x, box.top + y) = resized.at(x, y);
        QVERIFY2(doc.committed() == expected, qPrintable(what));
        // The count was taken after the lift and the resize, so the finish adds the one step, and
        // a single Undo must lead back to the untouched picture.
        frame.dispatchCommand(CommandId::Undo);
        QVERIFY2(doc.committed() == picture, qPrintable(what));
      }
    }
  }

  void arrowsNudgeTheSelectionAndEscapeFinishesIt() {
    const Bitmap32 picture = Gradient(120, 90);
    auto window = OpenWindow(ToolId::SelectRect, picture);
    QVERIFY(window);
    ImageDocument& doc = window->frame().document();
    Lift(*window);
    const Bitmap32 lifted = doc.selection().pixels;
    QTest::keyClick(window->view(), Qt::Key_Right);
    QTest::keyClick(window->view(), Qt::Key_Right);
    QTest::keyClick(window->view(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(window->view(), Qt::Key_Left, Qt::ShiftModifier);
    // Two plain arrows move one pixel each, 30 to 32. With Shift an arrow moves ten: down from 30
    // to 40, then left from 32 to 22. The size stays 30 x 20.
    QCOMPARE(doc.selection().rect(), (PixelRect{22, 40, 52, 60}));
    QCOMPARE(window->frame().statusBar().text(1), std::string("22,40"));
    QCOMPARE(doc.committed(), picture);  // nothing lands until it finishes
    const int before = doc.history().undoCount();
    QTest::keyClick(window->view(), Qt::Key_Escape);
    QVERIFY(!doc.hasSelection());
    QCOMPARE(doc.history().undoCount(), before + 1);
    // The picture's own pixels are expected to remain wherever the moved block does not cover
    // them, also at the place it was lifted from.
    Bitmap32 expected = picture;
    for (int32_t y = 0; y < 20; ++y)
      for (int32_t x = 0; x < 30; ++x) expected.at(22 + x, 40 + y) = lifted.at(x, y);
    QCOMPARE(doc.committed(), expected);
  }

  // Three lines of 24-point text do not fit in 81 pixels: the box grows to show the third,
  // and finishing draws it.
  void aTextBoxGrowsToHoldItsLines() {
    auto window = OpenWindow(ToolId::Text, Bitmap32(400, 300, 0x00FFFFFF));
    QVERIFY(window);
    MainFrame& frame = window->frame();
    ImageDocument& doc = frame.document();
    frame.state().paletteColors[kPaletteForeground] = 0;  // black ink
    frame.state().textFont.pointSize = 24;
    Drag(window->view(), ViewOf(*window, {20, 20}), ViewOf(*window, {220, 100}));
    // Both end pixels count, so 20 to 220 is 201 wide and 20 to 100 is 81 high. The 201 is the
    // wrapping width used below.
    QCOMPARE(doc.selection().rect(), (PixelRect{20, 20, 221, 101}));
    frame.pumpMessages();
    QCoreApplication::processEvents();
    QPlainTextEdit* edit = window->view()->selectionOverlay().textEdit();
    QVERIFY(edit);
    const QString text = QStringLiteral("Hello Pictorine 123");
    QTest::keyClicks(edit, text);
    const auto lines = LayOutTextBox(text, edit->font(), 201);
    // Guards the test's premise: with a font that fits the text in two lines, the checks below
    // would prove nothing about a third. The text has no line break, so the first layout holds all
    // its lines.
    QVERIFY2(lines.front()->lineCount() >= 3, "the text needs three lines at this width");
    const int needed = TextBoxHeight(text, edit->font(), 201);
    QVERIFY(needed > 81);
    QCOMPARE(doc.selection().height(), needed);
    QCOMPARE(edit->height(), needed);
    frame.dropFloatingSelection();
    frame.pumpMessages();
    const QTextLine third = lines.front()->lineAt(2);
    int ink = 0;
    // Counts only the rows of the third line, moved down by the box's top at 20, so ink from the
    // first two lines' rows cannot satisfy the check.
    for (int y = 20 + int(third.y()); y < 20 + int(third.y() + third.height()); ++y)
      for (int x = 20; x < 221; ++x) ink += doc.committed().at(x, y) != 0x00FFFFFF;
    QVERIFY(ink > 0);
  }

  // A text box narrowed by its right handle keeps its text, and the edit re-wraps it at the new
  // width.
  void aTextBoxResizedByAHandleKeepsItsText() {
    auto window = OpenWindow(ToolId::Text, Bitmap32(300, 200, 0x00FFFFFF));
    QVERIFY(window);
    MainFrame& frame = window->frame();
    ImageDocument& doc = frame.document();
    Drag(window->view(), ViewOf(*window, {20, 20}), ViewOf(*window, {219, 119}));
    frame.pumpMessages();
    QCoreApplication::processEvents();
    QPlainTextEdit* edit = window->view()->selectionOverlay().textEdit();
    QVERIFY(edit);
    QTest::keyClicks(edit, QStringLiteral("one two three four five six"));
    const CanvasGeometry geometry = frame.view().geometry();
    const ViewRect shown = geometry.imageBlockToView({20, 20}, 200, 100);
    // Index 3 is the right handle, as in the handles table of the resize test.
    const ViewRect right = HandleRects(shown, geometry.clientArea())[3];
    const QPoint grab(right.x + kHandleSize / 2, right.y + kHandleSize / 2);
    SendMouse(window->view(), QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    // At 100 % a view pixel is an image pixel, so 140 to the left narrows the box from 200 to 60.
    SendMouse(window->view(), QEvent::MouseMove, grab - QPoint(140, 0), Qt::NoButton,
              Qt::LeftButton);
    SendMouse(window->view(), QEvent::MouseButtonRelease, grab - QPoint(140, 0), Qt::LeftButton,
              Qt::NoButton);
    frame.pumpMessages();
    QCoreApplication::processEvents();
    QCOMPARE(doc.selection().width(), 60);
    QCOMPARE(doc.selection().text, std::string("one two three four five six"));
    // The same widget must survive the resize: the text is kept in it, and the checks below still
    // go through this pointer.
    QCOMPARE(window->view()->selectionOverlay().textEdit(), edit);
    QCOMPARE(edit->toPlainText(), QStringLiteral("one two three four five six"));
    QCOMPARE(edit->width(), 60);
    QVERIFY(edit->document()->firstBlock().layout()->lineCount() > 1);
  }

  // At 800 % a drag held past the right edge scrolls the view while the pointer stays out.
  void aDragPastTheViewScrollsTowardsThePointer() {
    auto window = OpenWindow(ToolId::SelectRect, Gradient(400, 300));
    QVERIFY(window);
    window->frame().dispatchCommand(CommandId::Zoom800);
    window->frame().pumpMessages();
    QCoreApplication::processEvents();
    const int before = window->frame().view().horizontal.position;
    const QPoint start = ViewOf(*window, {2, 2});
    const QPoint out(window->view()->width() + 30, start.y() + 40);
    SendMouse(window->view(), QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    SendMouse(window->view(), QEvent::MouseMove, out, Qt::NoButton, Qt::LeftButton);
    // One move is all that is sent. The polling lets the event loop run, so the view has to keep
    // scrolling by itself while the pointer rests outside.
    QTRY_VERIFY(window->frame().view().horizontal.position > before + 100);
    SendMouse(window->view(), QEvent::MouseButtonRelease, out, Qt::LeftButton, Qt::NoButton);
    // The rubber band followed the scroll: the selection reaches past the first screen.
    QVERIFY(window->frame().document().hasSelection());
    // Read after the scrolling, so the pointer's fixed view position now stands for a canvas point
    // further right.
    const CanvasPoint reached = window->frame().view().geometry().toCanvas({out.x(), out.y()});
    // Eight canvas pixels make one image pixel at 800 %, and the 1 makes the right edge exclusive:
    // a canvas x of 1603 lies in pixel 200 and gives 201. The picture's width of 400 caps it if
    // the scroll got to the end.
    QCOMPARE(window->frame().document().selection().rect().right,
             std::min<int32_t>(400, reached.x / 8 + 1));
  }
};

QTEST_MAIN(SelectionResizeUiTest)
#include "selection_resize_ui_test.moc"
