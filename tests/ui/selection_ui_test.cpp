// The floating selection offscreen: dragged with the mouse under its dashed frame, a text box
// typed into, and pictures copied and pasted through the real clipboard.

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <cstdlib>

#include "tools/selection_tools.h"
#include "ui/main_window.h"
#include "ui/selection_overlay.h"
#include "ui/text_box_layout.h"
#include "ui/view_widget.h"

using namespace pict;
using namespace pict::ui;

namespace {

// Works the floating selection from the mouse, the keyboard and the clipboard, and compares the
// document with what the view paints. OpenWindow() shows a window with a gradient picture and one
// selection tool, Drag() makes or moves the selection, and the tests then read the document's
// selection, its committed image or a grab of the view. A selection floats above the committed
// image until it is dropped, so many checks look at both. Where a change arrives by a posted
// message, pumpMessages() and processEvents() have to run before the result is read.
constexpr int kOrigin = kViewBorder + 1;  // the canvas's top-left in the view

// Delivers the event before returning. `held` is the button state after the event: it includes the
// button on a press and leaves it out on a release, while a move names no button and only holds
// one.
void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A left-button drag on the view between two image pixels at 100 %.
void Drag(QWidget* view, QPoint from, QPoint to) {
  const QPoint o(kOrigin, kOrigin);
  SendMouse(view, QEvent::MouseButtonPress, o + from, Qt::LeftButton, Qt::LeftButton);
  SendMouse(view, QEvent::MouseMove, o + to, Qt::NoButton, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonRelease, o + to, Qt::LeftButton, Qt::NoButton);
  QCoreApplication::processEvents();
}

// Colours vary with x and y, so a copy taken from the wrong place shows up; (10, 10) is 0x324640.
// The low byte is 0x40 throughout, so no pixel is white.
Bitmap32 Gradient(int32_t w, int32_t h) {
  Bitmap32 b(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      b.at(x, y) = static_cast<uint32_t>((x * 5) << 16 | (y * 7) << 8 | 0x40);
  return b;
}

}  // namespace

class SelectionUiTest : public QObject {
  Q_OBJECT

  static ScreenMetrics Desktop() {
    ScreenMetrics m;
    m.workArea = {0, 0, 1024, 768};
    return m;
  }

  std::unique_ptr<MainWindow> OpenWindow(ToolId tool) {
    auto window = std::make_unique<MainWindow>(Desktop(), std::nullopt);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    window->frame().document().replaceImage(Gradient(120, 90));
    window->frame().document().refreshDisplay();
    window->frame().state().toolState.tool = tool;
    window->frame().setTool(MakeSelectionTool(tool));
    window->frame().pumpMessages();
    QCoreApplication::processEvents();
    return window;
  }

  static QColor PixelOf(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }

  // The bounding box of the pixels in `area` of the view's picture that are not white.
  static QRect InkIn(QWidget* view, const QRect& area) {
    const QImage shot = view->grab().toImage();
    // Starts as a null rectangle, which a union ignores, so the result stays empty when the area
    // is all white.
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if ((shot.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ink |= QRect(x, y, 1, 1);
    return ink;
  }

 private slots:
  void aSelectionIsDraggedUnderItsDashedFrame() {
    auto window = OpenWindow(ToolId::SelectRect);
    QVERIFY(window);
    ImageDocument& doc = window->frame().document();
    const Bitmap32 original = doc.committed();
    // Both end pixels belong to the selection, which makes it 20 x 10.
    Drag(window->view(), {10, 10}, {29, 19});
    QVERIFY(doc.hasSelection());
    Drag(window->view(), {15, 15}, {55, 45});
    // The second drag starts inside the selection and goes 40 right and 30 down, which takes the
    // corner from (10, 10) to (50, 40).
    QCOMPARE(doc.selection().x, 50);
    QCOMPARE(doc.selection().y, 40);
    // The view shows the moved copy, and the image under it is unchanged until it finishes.
    const QColor moved = PixelOf(window->view(), {kOrigin + 50, kOrigin + 40});
    QCOMPARE(moved.rgb() & 0xFFFFFF, original.at(10, 10));
    QCOMPARE(doc.committed(), original);
    // The frame one pixel outside it: dashes of 4 white and 4 black.
    const QImage shot = window->view()->grab().toImage();
    // The selection's top row is 40, so its frame lies on row 39 and starts at column 49. Offset 1
    // is in the first white dash (0 to 3), 5 in the black one (4 to 7) and 8 in the next white
    // one.
    const int top = kOrigin + 39;
    QCOMPARE(shot.pixelColor(kOrigin + 49 + 1, top), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(kOrigin + 49 + 5, top), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(kOrigin + 49 + 8, top), QColor(Qt::white));
    // A right click on it pastes it back.
    SendMouse(window->view(), QEvent::MouseButtonPress, {kOrigin + 60, kOrigin + 45},
              Qt::RightButton, Qt::RightButton);
    // The press alone is enough; no release is sent.
    QVERIFY(!doc.hasSelection());
    QCOMPARE(doc.committed().at(50, 40), original.at(10, 10));
  }

  void textTypedIntoTheBoxIsDrawnInsideIt() {
    auto window = OpenWindow(ToolId::Text);
    QVERIFY(window);
    ImageDocument& doc = window->frame().document();
    window->frame().state().paletteColors[kPaletteForeground] = 0;  // black ink
    Drag(window->view(), {20, 20}, {99, 59});
    QVERIFY(doc.selection().textBox);
    window->frame().pumpMessages();
    QCoreApplication::processEvents();
    QPlainTextEdit* edit = window->view()->selectionOverlay().textEdit();
    QVERIFY(edit);
    QCOMPARE(edit->geometry(), QRect(kOrigin + 20, kOrigin + 20, 80, 40));
    QTest::keyClicks(edit, QStringLiteral("Hello wrapped words"));
    QCOMPARE(doc.selection().text, std::string("Hello wrapped words"));
    QTest::keyClicks(edit, QString(300, QChar('x')));
    QCOMPARE(edit->toPlainText().size(), qsizetype(255));
    // The lines of 255 characters need more than the picture's height: the box grows down to
    // its bottom edge and no further.
    const PixelRect grown = doc.selection().rect();
    QCOMPARE(grown, (PixelRect{20, 20, 100, 90}));
    edit->setPlainText(QStringLiteral("Hello wrapped words"));
    // What the edit shows while typing is where the text is drawn: no margin moves it.
    const QRect box(kOrigin + 20, kOrigin + 20, 80, 40);
    edit->setCursorWidth(0);
    const QRect typed = InkIn(window->view(), box);
    window->frame().dropFloatingSelection();
    window->frame().pumpMessages();
    QCoreApplication::processEvents();
    QVERIFY(!window->view()->selectionOverlay().textEdit());
    const QRect drawn = InkIn(window->view(), box);
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(std::abs(typed.left() - drawn.left()) <= 1 && std::abs(typed.top() - drawn.top()) <= 1,
             qPrintable(QStringLiteral("typed at %1,%2, drawn at %3,%4")
                            .arg(typed.left())
                            .arg(typed.top())
                            .arg(drawn.left())
                            .arg(drawn.top())));
    // Ink lands inside the box, over the background colour the box was filled with.
    int ink = 0;
    for (int32_t y = 0; y < doc.height(); ++y)
      for (int32_t x = 0; x < doc.width(); ++x) {
        const bool inside = x >= 20 && x < 100 && y >= 20 && y < grown.bottom;
        const PixelWord p = doc.committed().at(x, y);
        if (!inside) QCOMPARE(p, Gradient(120, 90).at(x, y));
        if (inside && p != 0x00FFFFFF) ++ink;
      }
    QVERIFY(ink > 20);
  }

  // What is typed is what is drawn: a word longer than the box breaks where the edit breaks
  // it, and every line the edit shows reaches the picture, beside words that wrap whole and a
  // paragraph of its own.
  void theTextBoxDrawsTheLinesItsEditShows() {
    auto window = OpenWindow(ToolId::Text);
    QVERIFY(window);
    ImageDocument& doc = window->frame().document();
    window->frame().state().paletteColors[kPaletteForeground] = 0;  // black ink
    Drag(window->view(), {10, 2}, {69, 87});
    window->frame().pumpMessages();
    QCoreApplication::processEvents();
    QPlainTextEdit* edit = window->view()->selectionOverlay().textEdit();
    QVERIFY(edit);
    const QString typed = QString(12, QChar('W')) + QStringLiteral(" a b\nc");
    QTest::keyClicks(edit, typed.section('\n', 0, 0));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, typed.section('\n', 1));
    QCOMPARE(edit->toPlainText(), typed);
    QStringList shown;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
      edit->document()->documentLayout()->blockBoundingRect(block);  // lays it out
      for (int i = 0; i < block.layout()->lineCount(); ++i) {
        const QTextLine line = block.layout()->lineAt(i);
        shown << block.text().mid(line.textStart(), line.textLength());
      }
    }
    const auto paragraphs = LayOutTextBox(typed, edit->font(), 60);
    QStringList laidOut;
    std::vector<QRectF> bands;  // each line's rows in the box
    for (const auto& paragraph : paragraphs)
      for (int i = 0; i < paragraph->lineCount(); ++i) {
        const QTextLine line = paragraph->lineAt(i);
        laidOut << paragraph->text().mid(line.textStart(), line.textLength());
        bands.push_back(line.rect());
      }
    QCOMPARE(laidOut, shown);
    QVERIFY2(shown.size() >= 4, qPrintable(shown.join('|')));  // the W's break at least once
    QVERIFY2(bands.back().bottom() <= 86,
             qPrintable(shown.join("|") + " " + QString::number(bands.back().bottom())));
    window->frame().dropFloatingSelection();
    window->frame().pumpMessages();
    for (const QRectF& band : bands) {
      int ink = 0;
      for (int y = 2 + int(band.top()); y < 2 + int(band.bottom()); ++y)
        for (int x = 10; x < 70; ++x) ink += doc.committed().at(x, y) != 0x00FFFFFF;
      QVERIFY2(ink > 0, qPrintable(QStringLiteral("no ink on the line at %1").arg(band.top())));
    }
  }

  // The edit keeps what the document keeps: 255 characters, an emoji or an accent counted once,
  // and never half of one.
  void theTextBoxEditAndTheDocumentCutTheTextAlike() {
    auto window = OpenWindow(ToolId::Text);
    QVERIFY(window);
    ImageDocument& doc = window->frame().document();
    Drag(window->view(), {20, 20}, {99, 59});
    window->frame().pumpMessages();
    QCoreApplication::processEvents();
    QPlainTextEdit* edit = window->view()->selectionOverlay().textEdit();
    QVERIFY(edit);
    // This character takes two UTF-16 units, so QString::size() would count it twice; the checks
    // below count code points instead.
    const QString grin = QString::fromUcs4(U"\U0001F600");
    struct Case {
      const char* name;
      QString typed;
      qsizetype characters;  // kept, in code points
    };
    // The limit falls on code points. 254 letters and an emoji make 255 and stay whole, while
    // after 255 letters the emoji is dropped. The 200 accented pairs are 400 code points, so 127
    // pairs and a bare "e" remain.
    const Case cases[] = {
        {"ASCII", QString(300, QChar('x')), 255},
        {"precomposed accents", QString(300, QChar(0x00E9)), 255},
        {"emoji after 254 letters", QString(254, QChar('a')) + grin, 255},
        {"emoji at the cut", QString(255, QChar('a')) + grin, 255},
        {"emoji only", grin.repeated(300), 255},
        {"combining accents", QStringLiteral("e\u0301").repeated(200), 255},
        {"short", QStringLiteral("caf\u00E9 ") + grin, 6},
    };
    for (const Case& c : cases) {
      edit->setPlainText(c.typed);
      const QString shown = edit->toPlainText();
      QVERIFY2(shown == QString::fromStdString(doc.selection().text), c.name);
      // Only the end may be cut, so what is left has to be a prefix of what was typed.
      QVERIFY2(c.typed.startsWith(shown), c.name);
      QVERIFY2(shown.toUcs4().size() == c.characters, c.name);
    }
  }

  void copyAndPasteGoThroughTheClipboard() {
    auto window = OpenWindow(ToolId::SelectRect);
    QVERIFY(window);
    ImageDocument& doc = window->frame().document();
    Drag(window->view(), {5, 6}, {24, 15});
    // A copy, because the paste below replaces the selection it is compared with.
    const Bitmap32 lifted = doc.selection().pixels;
    window->action(CommandId::Copy)->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasFormat("image/png") && data->hasFormat("image/bmp"));
    QImage asPng;
    QVERIFY(asPng.loadFromData(data->data("image/png"), "PNG"));
    QCOMPARE(asPng.size(), QSize(20, 10));
    // (3, 2) in the selection is (8, 8) in the image; the mask drops the alpha that QImage adds.
    QCOMPARE(asPng.pixel(3, 2) & 0xFFFFFF, lifted.at(3, 2));
    window->action(CommandId::Paste)->trigger();
    QVERIFY(doc.hasSelection());
    QCOMPARE(doc.selection().pixels, lifted);
    // The selection was lifted at x 5, so 0 shows that this is the pasted one and not the old one
    // still floating.
    QCOMPARE(doc.selection().x, 0);
  }

  void aPngPutOnTheClipboardByAnotherProgramIsPasted() {
    auto window = OpenWindow(ToolId::SelectRect);
    QVERIFY(window);
    QImage picture(13, 7, QImage::Format_RGB32);
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 13; ++x) picture.setPixel(x, y, qRgb(x * 19, y * 30, 200));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(picture.save(&buffer, "PNG"));
    auto* data = new QMimeData;
    data->setData("image/png", png);
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    // The menu is not opened, so its signal is sent by hand to bring the Paste action up to date
    // before it is read.
    emit window->popup(PopupId::Edit)->aboutToShow();
    QVERIFY(window->action(CommandId::Paste)->isEnabled());
    window->action(CommandId::Paste)->trigger();
    const Bitmap32& pasted = window->frame().document().selection().pixels;
    QCOMPARE(pasted.width, 13);
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 13; ++x) QCOMPARE(pasted.at(x, y), picture.pixel(x, y) & 0xFFFFFFu);

    // A picture in a form only Qt reads arrives the same way.
    QImage other(4, 3, QImage::Format_ARGB32);
    other.fill(qRgb(10, 20, 30));
    QGuiApplication::clipboard()->setImage(other);
    window->action(CommandId::Paste)->trigger();
    // The last pixel of the 4 x 3 picture; 10, 20 and 30 are 0x0A, 0x14 and 0x1E.
    QCOMPARE(window->frame().document().selection().pixels.at(3, 2), 0x0A141Eu);
  }

  // A file manager's copy: only the file's URI is on the clipboard, and Paste is offered and
  // pastes the picture the file holds.
  void aFileCopiedInAFileManagerIsPasted() {
    auto window = OpenWindow(ToolId::SelectRect);
    QVERIFY(window);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QImage picture(5, 3, QImage::Format_RGB32);
    picture.fill(qRgb(40, 80, 120));
    picture.setPixel(4, 2, qRgb(250, 0, 0));
    const QString path = folder.filePath(QStringLiteral("copied file.png"));
    QVERIFY(picture.save(path, "PNG"));
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    QGuiApplication::clipboard()->setMimeData(data);
    emit window->popup(PopupId::Edit)->aboutToShow();
    QVERIFY(window->action(CommandId::Paste)->isEnabled());
    window->action(CommandId::Paste)->trigger();
    const Bitmap32& pasted = window->frame().document().selection().pixels;
    QCOMPARE(pasted.width, 5);
    QCOMPARE(pasted.at(0, 0), 0x285078u);
    QCOMPARE(pasted.at(4, 2), 0xFA0000u);
  }
};

QTEST_MAIN(SelectionUiTest)
#include "selection_ui_test.moc"
