// Real mouse events on the view widget, offscreen, for each painting tool at 100 % and 400 %:
// what reaches the document's pixels.

#include <QFileDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/panels/palette_bar.h"
#include "core/alpha.h"
#include "core/file_io.h"
#include "formats/png/png_reader.h"
#include "ui/main_window.h"
#include "ui/modal_script.h"
#include "ui/panel_widget.h"
#include "ui/view_widget.h"

using namespace pict;
using namespace pict::ui;
using pict::ui::testing::ModalScript;

namespace {

// Drives one tool after another through a shown main window and checks the image the document has
// committed, once for each zoom row. prepare() gives the next tool a white 100 x 100 picture, red
// and blue as the two colours and default options, so no check depends on the tool before it.
// Painter then turns image pixels into view positions, sends the mouse events there and reads the
// result from the document. Options such as the brush size have to be set after prepare(), which
// resets them.
constexpr PixelWord kWhite = 0x00FFFFFF;
constexpr PixelWord kRed = 0x00FF0000;
constexpr PixelWord kBlue = 0x000000FF;

}  // namespace

class PaintingUiTest : public QObject {
  Q_OBJECT

  struct Painter {
    MainWindow& window;
    uint32_t shift;
    // The middle of the zoomed pixel that shows image pixel (x, y), in view coordinates: the
    // client edge, the canvas at (1, 1) in its host.
    QPoint at(int x, int y) const {
      const int z = 1 << shift;
      return {kViewBorder + 1 + x * z + z / 2, kViewBorder + 1 + y * z + z / 2};
    }
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    void press(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
      QTest::mousePress(window.view(), b, modifiers, at(x, y));
    }
    void move(int x, int y) {
      // QTest::mouseMove carries no modifiers: a Shift-drag's moves are sent by hand.
      QMouseEvent e(QEvent::MouseMove, at(x, y), window.view()->mapToGlobal(at(x, y)), Qt::NoButton,
                    QGuiApplication::mouseButtons(), modifiers);
      QCoreApplication::sendEvent(window.view(), &e);
    }
    void release(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
      QTest::mouseRelease(window.view(), b, modifiers, at(x, y));
    }
    void drag(int x0, int y0, int x1, int y1, Qt::MouseButton b = Qt::LeftButton) {
      press(x0, y0, b);
      move((x0 + x1) / 2, (y0 + y1) / 2);
      move(x1, y1);
      release(x1, y1, b);
    }
    PixelWord pixel(int x, int y) { return window.frame().document().committed().at(x, y); }
    int painted() {
      int n = 0;
      for (uint32_t p : window.frame().document().committed().pixels) n += p != kWhite;
      return n;
    }
  };

  void prepare(MainWindow& window, uint32_t shift, ToolId tool) {
    MainFrame& frame = window.frame();
    frame.document().replaceImage(Bitmap32(100, 100, kWhite));
    frame.document().refreshDisplay();
    frame.dispatchCommand(static_cast<CommandId>(static_cast<int>(CommandId::Zoom100) + shift));
    frame.pumpMessages();
    frame.state().paletteColors[kPaletteForeground] = ColorRefFromPixel(kRed);
    frame.state().paletteColors[kPaletteBackground] = ColorRefFromPixel(kBlue);
    frame.state().toolState = ToolState{};
    frame.state().toolState.tool = tool;
    frame.onToolChanged();
    QCoreApplication::processEvents();
  }

 private slots:
  void eachToolPaintsThroughTheView_data() {
    QTest::addColumn<uint32_t>("shift");
    QTest::newRow("100 %") << 0u;
    QTest::newRow("400 %") << 2u;
  }

  void eachToolPaintsThroughTheView() {
    QFETCH(uint32_t, shift);
    MainWindow window(ScreenMetrics{}, std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Painter p{window, shift};

    prepare(window, shift, ToolId::Line);
    p.drag(10, 10, 30, 10);
    for (int x = 10; x <= 30; ++x) QCOMPARE(p.pixel(x, 10), kRed);
    QCOMPARE(p.painted(), 21);

    // Shift keeps the line horizontal.
    prepare(window, shift, ToolId::Line);
    p.modifiers = Qt::ShiftModifier;
    p.drag(10, 10, 30, 14);
    p.modifiers = Qt::NoModifier;
    for (int x = 10; x <= 30; ++x) QCOMPARE(p.pixel(x, 10), kRed);
    QCOMPARE(p.painted(), 21);

    prepare(window, shift, ToolId::RoundedRectangle);
    p.drag(10, 10, 40, 30);
    QCOMPARE(p.pixel(25, 10), kRed);
    QCOMPARE(p.pixel(10, 10), kWhite);  // the corner is cut round

    // The polygon: its first edge dragged, a click, and a double click to close it.
    prepare(window, shift, ToolId::Polygon);
    p.drag(10, 10, 40, 10);
    p.press(40, 40);
    p.release(40, 40);
    QCOMPARE(p.painted(), 0);
    // A real double click: press, release, then the double click and its release (QTest's
    // double click sends the third event alone).
    p.press(10, 40);
    p.release(10, 40);
    QTest::mouseDClick(window.view(), Qt::LeftButton, Qt::NoModifier, p.at(10, 40));
    p.release(10, 40);
    QCOMPARE(window.frame().document().history().undoCount(), 1);
    QCOMPARE(p.pixel(10, 25), kRed);  // the closing edge, from 10,40 back to 10,10
    QCOMPARE(p.pixel(40, 25), kRed);

    prepare(window, shift, ToolId::Rectangle);
    window.frame().state().toolState.fillStyle = FillStyle::Other;
    p.drag(10, 20, 30, 40, Qt::RightButton);
    QCOMPARE(p.pixel(10, 20), kBlue);
    QCOMPARE(p.pixel(30, 40), kBlue);
    QCOMPARE(p.pixel(20, 30), kRed);

    prepare(window, shift, ToolId::Ellipse);
    p.drag(10, 10, 30, 30);
    QCOMPARE(p.pixel(10, 20), kRed);
    QCOMPARE(p.pixel(20, 20), kWhite);

    prepare(window, shift, ToolId::Curve);
    p.drag(0, 50, 40, 50);
    p.drag(20, 80, 20, 80);
    QCOMPARE(p.painted(), 0);
    p.drag(20, 80, 20, 80);
    QVERIFY(p.painted() > 41);
    QCOMPARE(p.pixel(0, 50), kRed);
    QCOMPARE(p.pixel(40, 50), kRed);

    prepare(window, shift, ToolId::Brush);
    window.frame().state().toolState.brushSize = 3;
    p.move(60, 60);  // the hover footprint stays off the pixels
    p.drag(10, 50, 30, 50);
    QCOMPARE(p.pixel(9, 49), kRed);
    QCOMPARE(p.pixel(31, 51), kRed);
    QCOMPARE(p.painted(), 23 * 3);

    prepare(window, shift, ToolId::Fill);
    p.press(50, 50, Qt::RightButton);
    p.release(50, 50, Qt::RightButton);
    QCOMPARE(p.pixel(0, 0), kBlue);
    QCOMPARE(p.pixel(99, 99), kBlue);

    prepare(window, shift, ToolId::Picker);
    p.press(3, 3, Qt::RightButton);  // blue now
    p.release(3, 3, Qt::RightButton);
    QCOMPARE(PixelFromColorRef(window.frame().state().paletteColors[kPaletteBackground]), kWhite);
    QCOMPARE(PixelFromColorRef(window.frame().state().paletteColors[kPaletteForeground]), kRed);

    prepare(window, shift, ToolId::HotSpot);
    p.press(12, 7);
    p.release(12, 7);
    QCOMPARE(window.frame().state().toolState.hotSpotX, uint16_t(12));
    QCOMPARE(window.frame().state().toolState.hotSpotY, uint16_t(7));

    prepare(window, shift, ToolId::Spray);
    p.press(50, 50);
    QTest::qWait(120);  // the worker's batches reach the view through the event loop
    p.release(50, 50);
    QVERIFY(p.painted() > 0);
    QCOMPARE(window.frame().document().history().undoCount(), 1);
  }

  // The eraser chosen on the tool panel, the transparent swatch as the background colour, a drag
  // through the view, Save As PNG: the document's pixels and the saved file's are transparent
  // under the square and nowhere else.
  void eraserErasesToTransparencyAndSavesIt() {
    MainWindow window(ScreenMetrics{}, std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Painter p{window, 0};
    prepare(window, 0, ToolId::SelectRect);
    auto centre = [](const PixelRect& r) {
      return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    QTest::mouseClick(window.toolPanel(), Qt::LeftButton, {},
                      centre(ToolButtonRect(ToolId::Eraser)));
    QCOMPARE(window.frame().state().toolState.tool, ToolId::Eraser);
    QTest::mouseClick(window.toolPanel(), Qt::LeftButton, {},
                      centre(OptionCellRect(OptionPanel::Eraser, 6)));
    QCOMPARE(window.frame().state().toolState.eraserSize, 6u);
    QTest::mouseClick(window.paletteBar(), Qt::RightButton, {},
                      centre(PaletteBoxRect(kTransparentSwatch)));
    QCOMPARE(window.frame().state().paletteColors[kPaletteBackground],
             ColorRefFromPixel(kTransparentPixel));

    p.drag(20, 30, 60, 30);
    // The square of 6 reaches 3 pixels up and left of the stroke and 2 down and right.
    auto erased = [](int x, int y) { return x >= 17 && x <= 62 && y >= 27 && y <= 32; };
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x)
        QCOMPARE(p.pixel(x, y), erased(x, y) ? kTransparentPixel : kWhite);
    QCOMPARE(window.frame().document().history().undoCount(), 1);

    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("erased.png"));
    ModalScript script({[&](QWidget* w) {
      auto* chooser = qobject_cast<QFileDialog*>(w);
      QVERIFY(chooser);
      chooser->selectFile(target);
      QMetaObject::invokeMethod(chooser, "accept");
    }});
    window.frame().dispatchCommand(CommandId::SaveAs);
    QVERIFY(script.done());

    auto bytes = ReadWholeFile(target.toStdString());
    QVERIFY(bytes.ok());
    auto saved = DecodePng(std::span<const uint8_t>(bytes->data(), bytes->size()));
    QVERIFY(saved.ok());
    QCOMPARE(saved->pixels.width, 100);
    QCOMPARE(saved->pixels.height, 100);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x)
        QCOMPARE(AlphaOf(saved->pixels.at(x, y)), erased(x, y) ? 0u : 255u);

    // Pillow, an independent reader, counts the same transparent pixels at the same places.
    const char* probe =
        "import sys; from PIL import Image\n"
        "a = Image.open(sys.argv[1]).convert('RGBA').getchannel('A')\n"
        "print(sum(1 for v in a.getdata() if v == 0), a.getpixel((17, 27)), a.getpixel((16, 27)),"
        " a.getpixel((62, 32)), a.getpixel((62, 33)))\n";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(probe), target});
    QVERIFY(python.waitForFinished(20000));
    QCOMPARE(python.exitCode(), 0);
    QCOMPARE(python.readAllStandardOutput().trimmed(), QByteArray("276 0 255 0 255"));
  }
};

QTEST_MAIN(PaintingUiTest)
#include "painting_ui_test.moc"
