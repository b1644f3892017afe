// The tool panel and the palette bar offscreen: real mouse clicks reach ToolState and the
// colour table, the widgets show the program's bitmaps and the tools' names as tooltips, and
// the canvas cursor is our own.

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "ui/main_window.h"
#include "ui/panel_widget.h"
#include "ui/view_widget.h"

using namespace pict;
using namespace pict::ui;

// Each test opens its own MainWindow, sends Qt events to the panel widgets, and reads the effect
// back from the frame's state, the tooltip, the grabbed picture or the view's cursor. Open comes
// first in each test, since the checks start from the SelectRect tool. The click points are
// centres of the rectangles that ToolButtonRect, OptionCellRect and PaletteBoxRect return, so no
// button position is written down here.
class PanelWidgetsTest : public QObject {
  Q_OBJECT

  static ScreenMetrics Desktop() {
    ScreenMetrics m;
    m.workArea = {0, 0, 1024, 768};
    return m;
  }

  static QPoint Centre(const PixelRect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }

  // Shown, with the start-up choices of tool and paste mode delivered.
  static void Open(MainWindow& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QCOMPARE(window.frame().state().toolState.tool, ToolId::SelectRect);
  }

 private slots:
  void clicksReachTheToolsAndTheColours() {
    MainWindow window(Desktop(), std::nullopt);
    Open(window);
    QTest::mouseClick(window.toolPanel(), Qt::LeftButton, {},
                      Centre(ToolButtonRect(ToolId::Ellipse)));
    QCOMPARE(window.frame().state().toolState.tool, ToolId::Ellipse);
    QTest::mouseClick(window.toolPanel(), Qt::LeftButton, {},
                      Centre(OptionCellRect(OptionPanel::FillStyle, 1)));
    QCOMPARE(window.frame().state().toolState.fillStyle, FillStyle::Same);

    // The right button sets the background and the left the foreground. Box 10 is compared with a
    // literal colour, box 13 with the table's own entry.
    QTest::mouseClick(window.paletteBar(), Qt::RightButton, {}, Centre(PaletteBoxRect(10)));
    QCOMPARE(window.frame().state().paletteColors[kPaletteBackground], ColorRef{0x0000FF});
    QTest::mouseClick(window.paletteBar(), Qt::LeftButton, {}, Centre(PaletteBoxRect(13)));
    QCOMPARE(window.frame().state().paletteColors[kPaletteForeground],
             window.frame().state().paletteColors[13]);
  }

  // Hovering a tool button shows its name; between the buttons there is none.
  void toolButtonsShowTheirNamesAsTooltips() {
    MainWindow window(Desktop(), std::nullopt);
    Open(window);
    // The first entry spells out std::pair, which turns its text into a const char*, so names of
    // different lengths fit one list.
    for (const auto& [tool, name] :
         {std::pair{ToolId::SelectFreeForm, "Free-Form Select"}, {ToolId::Polygon, "Polygon"}}) {
      const QPoint at = Centre(ToolButtonRect(tool));
      QHelpEvent hover(QEvent::ToolTip, at, window.toolPanel()->mapToGlobal(at));
      QCoreApplication::sendEvent(window.toolPanel(), &hover);
      QTRY_COMPARE(QToolTip::text(), QString(name));
    }
    QHelpEvent hover(QEvent::ToolTip, QPoint(1, 1), window.toolPanel()->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(window.toolPanel(), &hover);
    // QToolTip can keep a tip up for a moment after it is told to hide, so this polls.
    QTRY_VERIFY(!QToolTip::isVisible());
  }

  void widgetsShowTheProgramsBitmaps() {
    MainWindow window(Desktop(), std::nullopt);
    Open(window);
    for (PanelWidget* w : {window.toolPanel(), window.paletteBar()}) {
      const Bitmap32 bitmap = w == window.toolPanel()
                                  ? window.frame().toolPanel().paint(w->width(), w->height())
                                  : window.frame().paletteBar().paint(w->width(), w->height());
      // QImage equality also compares formats, hence the conversion before the comparison.
      QCOMPARE(w->grab().toImage().convertToFormat(QImage::Format_RGB32), ImageOf(bitmap));
    }
  }

  void canvasCursorIsTheToolsOwnWithItsHotSpot() {
    MainWindow window(Desktop(), std::nullopt);
    Open(window);
    QCOMPARE(window.view()->cursor().hotSpot(), QPoint(15, 15));
    QTest::mouseClick(window.toolPanel(), Qt::LeftButton, {},
                      Centre(ToolButtonRect(ToolId::Picker)));
    QCOMPARE(window.view()->cursor().hotSpot(), QPoint(8, 23));
    // QCursor has a pixmap only when it was made from a picture, so a standard shape would fail
    // here.
    QCOMPARE(window.view()->cursor().pixmap().size(), QSize(32, 32));
  }
};

QTEST_MAIN(PanelWidgetsTest)
#include "panel_widgets_test.moc"
