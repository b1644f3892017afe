// The main window as a desktop program offscreen: shortcuts shown in the menus and run from
// the keyboard, Ctrl+wheel zooming at the pointer, keyboard scrolling, dropped files, the file
// choosers' start folders, and image pixels drawn unsmoothed at any device pixel ratio.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>
#include <functional>

#include "core/file_io.h"
#include "formats/bmp/bmp_writer.h"
#include "ui/main_window.h"
#include "ui/modal_script.h"
#include "ui/view_widget.h"

using namespace pict;
using namespace pict::ui;
using pict::ui::testing::ModalScript;

namespace {

// Plays keys, wheel turns and drops into a real MainWindow and reads the outcome from its
// MainFrame: zoom shift, scroll positions, committed pixels, file name. Each test opens its own
// window, while one scratch home, prepared in initTestCase, serves them all. Modal dialogs are
// answered by a ModalScript, which has to exist before the key or drop that opens them. Keyboard
// tests need an active window, so they activate it again after a dialog has closed.
ScreenMetrics Desktop() {
  ScreenMetrics m;
  m.workArea = {0, 0, 800, 600};
  m.scrollBarThickness = 16;
  return m;
}

// A picture whose every pixel differs from its neighbours, so a pixel's colour tells where it is.
Bitmap32 Pattern(int32_t w, int32_t h) {
  // Red holds x modulo 256, green holds y modulo 256, and blue tells the 256-pixel tiles apart:
  // pixel (300, 10) gets red 44, green 10 and blue 16. Colours stay unique up to 4096 x 4096
  // pixels, beyond which blue no longer separates the tiles.
  Bitmap32 b(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      b.at(x, y) = (static_cast<uint32_t>(x % 256) << 16) | (static_cast<uint32_t>(y % 256) << 8) |
                   static_cast<uint32_t>((x / 256) * 16 + y / 256);
  return b;
}

// Puts a picture in the document without a file or a dialog. The view refresh is posted, so the
// messages are pumped before returning and callers can grab pixels at once.
void Show(MainFrame& frame, Bitmap32 picture) {
  frame.document().replaceImage(std::move(picture));
  frame.view().resetScrollPosition();
  frame.document().refreshDisplay();
  frame.postViewRefresh();
  frame.pumpMessages();
}

// The point is in widget coordinates but indexes the grabbed image's device pixels; the two agree
// at a device pixel ratio of 1.
QColor PixelOf(QWidget* w, QPoint p) {
  return w->grab().toImage().pixelColor(p);
}

// Qt reports one wheel notch as an angle delta of 120, so a negative count turns the wheel back
// and zooms out. Several notches travel in a single event.
void CtrlWheel(QWidget* w, QPoint at, int notches) {
  QWheelEvent e(QPointF(at), w->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120 * notches),
                Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

// Plays the enter and the drop in the order a real drag has them. Both events hold only a pointer
// to the data, which can live on the stack because sendEvent returns after the event has been
// handled.
void Drop(QWidget* w, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &drop);
}

// Writes a 24-bit picture of one colour; callers tell their files apart by size. The path comes
// back as a std::string, ready to compare with the document's file name.
std::string WriteBmp(const QString& path, int32_t w, int32_t h) {
  const std::string name = path.toStdString();
  if (!WriteFileAtomically(name, EncodeBmp(Bitmap32(w, h, 0x00336699), 24)->bytes).ok())
    qFatal("cannot write %s", name.c_str());
  return name;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, after initTestCase, so moving a
// slot changes what runs before it. OpenWindow and Activate stand outside the slots section and
// are not run as tests.
class DesktopInputTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MainWindow> OpenWindow() {
    auto window = std::make_unique<MainWindow>(Desktop(), std::nullopt);
    window->show();
    Activate(window.get());
    return window;
  }
  // Shortcuts reach the active window only; offscreen, a closed dialog hands nothing back.
  static void Activate(QWidget* window) {
    // Activation is only requested here, so the call waits for it. A failure is a warning, not the
    // end of the test: the key checks that follow show whether the shortcuts arrived.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) qWarning("the window did not become active");
    QCoreApplication::processEvents();
  }

 private slots:
  void initTestCase() {
    // The choosers start in the Pictures folder of a scratch home.
    QVERIFY(home_.isValid());
    QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("Pictures")));
    // Set before any window exists, so that folder lookups find the scratch home. With
    // XDG_CONFIG_HOME left in place, Qt could read the user's folder settings from there and name
    // another Pictures folder.
    qputenv("HOME", home_.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
  }

  void menusShowTheShortcuts() {
    auto window = OpenWindow();
    // A command can have several shortcuts, as Repeat does with Ctrl+Y and Ctrl+Shift+Z, and
    // shortcut() would give only the first, so the whole list is searched.
    auto has = [&](CommandId id, const char* key) {
      return window->action(id)->shortcuts().contains(QKeySequence(QString::fromLatin1(key)));
    };
    QCOMPARE(window->action(CommandId::Open)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QVERIFY(has(CommandId::Save, "Ctrl+S"));
    QVERIFY(has(CommandId::SaveAs, "Ctrl+Shift+S"));
    QVERIFY(has(CommandId::Exit, "Ctrl+Q"));
    QVERIFY(has(CommandId::Undo, "Ctrl+Z"));
    QVERIFY(has(CommandId::Repeat, "Ctrl+Y"));
    QVERIFY(has(CommandId::Repeat, "Ctrl+Shift+Z"));
    QVERIFY(has(CommandId::Zoom100, "Ctrl+0"));
    QVERIFY(has(CommandId::ShowGrid, "Ctrl+G"));
    // 800% has no key of its own; from 100% it is reached by zooming in three times.
    QVERIFY(window->action(CommandId::Zoom800)->shortcuts().isEmpty());
  }

  void zoomKeysStepAndMoveTheCheckMark() {
    auto window = OpenWindow();
    ViewWidget* view = window->view();
    struct Press {
      Qt::Key key;
      uint32_t shift;
      CommandId checked;
    };
    // The presses build on each other. The shift is a power of two, so 3 means 800%, and the
    // fourth press stays there because that is the upper limit. Plus and Equal both zoom in, and 0
    // goes from 400% straight back to 100%.
    const Press presses[] = {
        {Qt::Key_Plus, 1, CommandId::Zoom200},  {Qt::Key_Equal, 2, CommandId::Zoom400},
        {Qt::Key_Plus, 3, CommandId::Zoom800},  {Qt::Key_Equal, 3, CommandId::Zoom800},
        {Qt::Key_Minus, 2, CommandId::Zoom400}, {Qt::Key_0, 0, CommandId::Zoom100}};
    for (const Press& p : presses) {
      QTest::keyClick(view, p.key, Qt::ControlModifier);
      QCOMPARE(window->frame().document().zoomShift(), p.shift);
      // The check marks are read after this signal, sent by hand so that no popup has to open. The
      // aboutToHide below pairs with it, as when a real menu closes.
      emit window->popup(PopupId::Zoom)->aboutToShow();
      for (CommandId id :
           {CommandId::Zoom100, CommandId::Zoom200, CommandId::Zoom400, CommandId::Zoom800})
        QCOMPARE(window->action(id)->isChecked(), id == p.checked);
      emit window->popup(PopupId::Zoom)->aboutToHide();
    }
  }

  void undoAndRepeatKeysFollowTheHistory() {
    auto window = OpenWindow();
    MainFrame& frame = window->frame();
    ViewWidget* view = window->view();
    // Undo is greyed in its menu; once the menu closes the key still asks the program first.
    emit window->popup(PopupId::Edit)->aboutToShow();
    QVERIFY(!window->action(CommandId::Undo)->isEnabled());
    emit window->popup(PopupId::Edit)->aboutToHide();
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);  // nothing to undo: nothing happens

    // The edit takes the document's own route: change the operand's pixels, then finish it, which
    // makes one step that undo can take back. Writing to the committed picture directly would
    // leave Ctrl+Z nothing to undo.
    Operand op = frame.document().selectOperand();
    op.pixels->at(0, 0) = 0x00FF0000;
    frame.document().finishOperandInPlace(op);
    frame.pumpMessages();
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(frame.document().committed().at(0, 0), PixelWord{0x00FFFFFF});
    QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(frame.document().committed().at(0, 0), PixelWord{0x00FF0000});
    // This undo gives the next press something to redo; without it the red corner would already be
    // there and Ctrl+Shift+Z would prove nothing.
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(frame.document().committed().at(0, 0), PixelWord{0x00FF0000});
  }

  void saveKeysUseTheChoosersFoldersAndTheNameSaveAsGave() {
    auto window = OpenWindow();
    ViewWidget* view = window->view();
    const QString pictures = QDir(home_.path()).filePath(QStringLiteral("Pictures"));
    const QString work = QDir(home_.path()).filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(work));
    const QString target = QDir(work).filePath(QStringLiteral("keys.bmp"));
    QString openedIn, proposed, filter, reopenedIn;
    // Ctrl+S first: no file name yet, so nothing opens.
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    // The steps follow the dialogs in order: Ctrl+O, a Save As that saves, a Save As that only
    // reads the proposed name, and Ctrl+O again. The plain Ctrl+S presses should open no dialog
    // and so have no step.
    ModalScript script({
        [&](QWidget* w) {
          auto* chooser = qobject_cast<QFileDialog*>(w);
          QVERIFY(chooser);
          openedIn = chooser->directory().absolutePath();
          filter = chooser->selectedNameFilter();
          chooser->reject();
        },
        [&](QWidget* w) {
          auto* chooser = qobject_cast<QFileDialog*>(w);
          QVERIFY(chooser);
          chooser->selectFile(target);
          // QFileDialog::accept is protected, so it is called by name through the meta-object.
          // Within one thread the call runs at once.
          QMetaObject::invokeMethod(chooser, "accept");
        },
        [&](QWidget* w) {
          auto* chooser = qobject_cast<QFileDialog*>(w);
          QVERIFY(chooser);
          // value(0) gives an empty string when nothing is selected, so the comparison further
          // down fails instead of the access asserting.
          proposed = chooser->selectedFiles().value(0);
          chooser->reject();
        },
        [&](QWidget* w) {
          auto* chooser = qobject_cast<QFileDialog*>(w);
          QVERIFY(chooser);
          reopenedIn = chooser->directory().absolutePath();
          chooser->reject();
        },
    });
    QTest::keyClick(view, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(openedIn, pictures);
    QVERIFY(filter.startsWith(QStringLiteral("All Supported Files")));
    Activate(window.get());
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QFile::exists(target));
    // With the file gone, the next existence check can pass only if Ctrl+S writes it anew under
    // the name that Save As gave.
    QFile::remove(target);
    Activate(window.get());
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);  // Save now has a name
    QVERIFY(QFile::exists(target));
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(proposed, target);
    // The next chooser that names no folder starts where the last one ended.
    Activate(window.get());
    QTest::keyClick(view, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(reopenedIn, work);
    QVERIFY(script.done());
  }

  void controlWheelZoomsAtThePointer() {
    auto window = OpenWindow();
    Show(window->frame(), Pattern(900, 700));
    ViewWidget* view = window->view();
    // Scrolling first moves the picture's origin away from the view's corner, so the zoom has to
    // take the scroll position into account to keep its anchor.
    window->frame().onScroll(ScrollBarKind::Horizontal, ScrollCode::ThumbPosition, 100);
    window->frame().pumpMessages();
    const QPoint at(250, 180);
    // In this pattern a colour names one image pixel, so an equal colour after zooming means that
    // the same image pixel is still under the pointer.
    const QColor under = PixelOf(view, at);
    CtrlWheel(view, at, 1);
    QCOMPARE(window->frame().document().zoomShift(), 1u);
    QCOMPARE(PixelOf(view, at), under);
    // Two notches in one event count as two steps, taking the shift from 1 to 3; the turn back
    // below then leaves 2.
    CtrlWheel(view, at, 2);
    QCOMPARE(window->frame().document().zoomShift(), 3u);
    QCOMPARE(PixelOf(view, at), under);
    CtrlWheel(view, at, -1);
    QCOMPARE(window->frame().document().zoomShift(), 2u);
    QCOMPARE(PixelOf(view, at), under);
  }

  void navigationKeysScroll() {
    auto window = OpenWindow();
    // Larger than the 800 x 600 work area in both directions, so both scroll bars have room to
    // move.
    Show(window->frame(), Pattern(2000, 2000));
    ViewWidget* view = window->view();
    // A reference, so each comparison sees the position after the latest key.
    const ScrollView& v = window->frame().view();
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(v.vertical.position, kScrollStep);
    QCOMPARE(v.horizontal.position, kScrollStep);
    QTest::keyClick(view, Qt::Key_PageDown);
    QCOMPARE(v.vertical.position, kScrollStep + v.vertical.page);
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(v.vertical.position, v.vertical.maxPosition());
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(v.vertical.position, 0);
    // The wheel still scrolls, Shift+wheel sideways.
    QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // One notch toward the user, sent from position 0 where Home left the view, moves it by
    // exactly one kScrollStep.
    QApplication::sendEvent(view, &wheel);
    QCOMPARE(v.vertical.position, kScrollStep);
  }

  void droppedFilesOpenTheFirstAfterTheQuestion() {
    auto window = OpenWindow();
    QTemporaryDir dir;
    // The widths differ, 30 against 40, so the document's width tells which of the files was
    // opened.
    const std::string first = WriteBmp(dir.filePath(QStringLiteral("first.bmp")), 30, 20);
    const std::string second = WriteBmp(dir.filePath(QStringLiteral("second.bmp")), 40, 10);
    Drop(window.get(), {QUrl::fromLocalFile(QString::fromStdString(first)),
                        QUrl::fromLocalFile(QString::fromStdString(second))});
    // Polls instead of comparing once, so the file may also be opened after the drop event has
    // returned.
    QTRY_COMPARE(window->frame().document().width(), 30);
    QCOMPARE(window->frame().document().fileName(), first);

    // A changed picture: the question comes first, and Cancel keeps it.
    Operand op = window->frame().document().selectOperand();
    // Any finished edit will do: it marks the picture as changed, which is what brings up the
    // question on the next drop.
    op.pixels->at(0, 0) = 0x00FF0000;
    window->frame().document().finishOperandInPlace(op);
    QString asked;
    ModalScript script({[&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      QVERIFY(box);
      asked = box->text();
      box->button(QMessageBox::Cancel)->click();
    }});
    Drop(window.get(), {QUrl::fromLocalFile(QString::fromStdString(second))});
    QTRY_VERIFY(script.done());
    // Lets work queued behind the dialog run before the width is checked, so a file opened in
    // spite of Cancel would show up as 40.
    QCoreApplication::processEvents();
    QCOMPARE(asked, QStringLiteral("The image has changed. Save the changes?"));
    QCOMPARE(window->frame().document().width(), 30);

    // Something that is not a local file is not taken.
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.org/a.png"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    QVERIFY(!enter.isAccepted());
  }

  void imagePixelsStaySharpAtAFractionalPixelRatio() {
    auto window = OpenWindow();
    // Black and white alternate at every pixel, so any blending between neighbours would produce a
    // grey.
    Bitmap32 checks(64, 64);
    for (int32_t y = 0; y < 64; ++y)
      for (int32_t x = 0; x < 64; ++x) checks.at(x, y) = (x + y) % 2 ? 0x00FFFFFF : 0;
    Show(window->frame(), std::move(checks));
    ViewWidget* view = window->view();
    // The image has the view's size in device pixels, and the ratio set next makes render() scale
    // the widget's logical coordinates to fill it.
    QImage rendered(view->size() * 1.5, QImage::Format_RGB32);
    rendered.setDevicePixelRatio(1.5);
    view->render(&rendered);
    // Starts one logical pixel inside the view's border, scaled to device pixels, plus one more to
    // clear the rounding. At 100% the 64-pixel picture covers 96 device pixels, so the 90 sampled
    // from here stay within it.
    const int origin = static_cast<int>((kViewBorder + 1) * 1.5) + 1;
    QSet<QRgb> colours;
    for (int y = origin; y < origin + 90; ++y)
      for (int x = origin; x < origin + 90; ++x) colours.insert(rendered.pixel(x, y) & 0xFFFFFF);
    // The sets must match exactly, so an area of one colour fails just as a grey does.
    QCOMPARE(colours, (QSet<QRgb>{0x000000, 0xFFFFFF}));
  }

  // Last: Ctrl+Q ends the program, and with it the event loops of later tests' dialogs.
  // Opening a menu greys its own items from the state of that moment; every shortcut must still
  // work afterwards whenever its command is possible. Every menu is opened and closed first,
  // each press changes what the next keys may do, and the File menu opens between presses.
  void everyShortcutWorksAfterEveryMenuHasBeenOpened() {
    auto window = OpenWindow();
    MainFrame& frame = window->frame();
    ViewWidget* view = window->view();
    const QString target = QDir(home_.path()).filePath(QStringLiteral("shortcuts.bmp"));
    bool chooserShown = false;
    // Only two dialogs are expected. Save As leaves the picture unmodified, so the later Ctrl+O
    // and Ctrl+Q raise no question about changes, for which there is no step here.
    ModalScript script({
        [&](QWidget* w) {  // Save As
          auto* chooser = qobject_cast<QFileDialog*>(w);
          QVERIFY(chooser);
          chooser->selectFile(target);
          QMetaObject::invokeMethod(chooser, "accept");
        },
        [&](QWidget* w) {  // Open
          chooserShown = qobject_cast<QFileDialog*>(w) != nullptr;
          w->close();
        },
    });
    // What the menu bar sends as it opens and closes a menu.
    auto openAndClose = [&](PopupId id) {
      emit window->popup(id)->aboutToShow();
      emit window->popup(id)->aboutToHide();
    };
    auto corner = [&] { return frame.document().committed().at(0, 0); };
    Operand op = frame.document().selectOperand();
    op.pixels->at(0, 0) = 0x00FF0000;
    frame.document().finishOperandInPlace(op);
    frame.pumpMessages();

    struct Press {
      const char* keys;
      std::function<bool()> done;
    };
    // Each row starts from the state the one before it left, so the order matters. Undo and repeat
    // end with a red corner, so that Del has something to turn white; Ctrl+C fills the clipboard
    // that Ctrl+V needs; Ctrl+X removes the pasted selection. The zoom shift then goes 1, 2, 1, 0.
    const Press presses[] = {
        {"Ctrl+Z", [&] { return corner() == 0x00FFFFFFu; }},
        {"Ctrl+Shift+Z", [&] { return corner() == 0x00FF0000u; }},
        {"Ctrl+Z", [&] { return corner() == 0x00FFFFFFu; }},
        {"Ctrl+Y", [&] { return corner() == 0x00FF0000u; }},
        {"Ctrl+A", [&] { return frame.document().hasSelection(); }},
        {"Ctrl+C", [&] { return window->platform().ownClipboardPicture() != nullptr; }},
        {"Del", [&] { return !frame.document().hasSelection() && corner() == 0x00FFFFFFu; }},
        {"Ctrl+V", [&] { return frame.document().hasSelection(); }},
        {"Ctrl+X", [&] { return !frame.document().hasSelection(); }},
        {"Ctrl++", [&] { return frame.document().zoomShift() == 1; }},
        {"Ctrl+=", [&] { return frame.document().zoomShift() == 2; }},
        {"Ctrl+G", [&] { return frame.state().showGrid; }},
        {"Ctrl+-", [&] { return frame.document().zoomShift() == 1; }},
        {"Ctrl+0", [&] { return frame.document().zoomShift() == 0; }},
        {"Ctrl+Shift+S", [&] { return QFile::exists(target) && !frame.files().modified(); }},
        {"Ctrl+S", [&] { return QFile::exists(target); }},
        {"Ctrl+O", [&] { return chooserShown; }},
        {"Ctrl+Q", [&] { return frame.destroyed(); }},
    };
    for (PopupId id : {PopupId::File, PopupId::Edit, PopupId::Image, PopupId::SpecialEffects,
                       PopupId::ColorSwitch, PopupId::Zoom})
      openAndClose(id);
    for (const Press& p : presses) {
      // The Save As and Open dialogs take the activation with them, so it is restored before each
      // press.
      Activate(window.get());
      // Save As has just created this file, so without the removal the check for Ctrl+S would pass
      // even if nothing were saved.
      if (QByteArray(p.keys) == "Ctrl+S") QFile::remove(target);
      QTest::keySequence(view, QKeySequence(QString::fromLatin1(p.keys)));
      QVERIFY2(p.done(), p.keys);
      // Another menu, opened once the key has changed what the Edit menu would offer.
      openAndClose(PopupId::File);
    }
    QVERIFY(script.done());
  }

 private:
  // Lives as long as the test object, so files written by one slot remain for the next; the folder
  // is deleted with it.
  QTemporaryDir home_;
};

QTEST_MAIN(DesktopInputTest)
#include "desktop_input_test.moc"
