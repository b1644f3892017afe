// The window on X11 (Xvfb) while the test owner holds the clipboard: an owner that never stops
// sending, one that never answers and one that sends slowly. The window survives each, says
// why nothing was pasted, never asks the owner again as the Edit menu opens, and Escape
// cancels a read that goes on.

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <memory>
#include <thread>

#include "formats/dib/clipboard_dib.h"
#include "ui/main_window.h"
#include "ui/modal_script.h"
#include "ui/x11_clipboard_reader.h"

using namespace pict;
using namespace pict::ui;
using pict::ui::testing::ModalScript;

namespace {

// The test owner in one mode, from the moment it holds the clipboard until the test ends.
class Owner {
 public:
  explicit Owner(const QStringList& arguments) {
    process_.start(QStringLiteral(PICTORINE_CLIPBOARD_OWNER), arguments);
    ready_ = process_.waitForReadyRead(5000) && process_.readLine().trimmed() == "ready";
  }
  ~Owner() {
    process_.kill();
    process_.waitForFinished();
  }
  bool ready() const { return ready_; }
  // How many times the owner was asked for `target` so far.
  int asks(const QByteArray& target) {
    asked_ += process_.readAllStandardError();
    return static_cast<int>(asked_.count("asked " + target + "\n"));
  }

 private:
  QProcess process_;
  QByteArray asked_;
  bool ready_ = false;
};

ScreenMetrics Desktop() {
  ScreenMetrics m;
  m.workArea = {0, 0, 1024, 768};
  return m;
}

}  // namespace

class HostileOwnerWindowTest : public QObject {
  Q_OBJECT

  // Runs Paste as the menu would, until a large picture has been decoded on the worker, and
  // returns the text of the message box it showed, if any.
  static QString PasteAndReadTheMessage(MainWindow& window) {
    QString shown;
    ModalScript script({[&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box) return;
      shown = box->text();
      box->accept();
    }});
    window.frame().dispatchCommand(CommandId::Paste);
    window.frame().waitForLongWork();
    window.frame().pumpMessages();
    return shown;
  }

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != "xcb") QSKIP("These tests need an X display.");
  }

  void anOwnerThatNeverStopsSendingIsCutOffAtTheCap() {
    Owner owner({"endless"});
    QVERIFY(owner.ready());
    MainWindow window(Desktop(), std::nullopt);
    window.show();
    QCOMPARE(
        PasteAndReadTheMessage(window),
        QStringLiteral(
            "The picture on the clipboard is larger than 1536 MB, the most Pictorine pastes."));
    QVERIFY(!window.frame().document().hasSelection());
    QCOMPARE(window.frame().statusBar().text(1), std::string());
  }

  void escapeCancelsAReadThatGoesOnAndShowsItsProgress() {
    Owner owner({"endless"});
    QVERIFY(owner.ready());
    MainWindow window(Desktop(), std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    std::string progress;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
      const std::string& shown = window.frame().statusBar().text(1);
      if (shown.empty() || !progress.empty()) return;
      progress = shown;
      QTest::keyClick(&window, Qt::Key_Escape);
    });
    user.start(20);
    QCOMPARE(PasteAndReadTheMessage(window), QString());
    QVERIFY2(progress.starts_with("Reading the clipboard: ") &&
                 progress.ends_with(" MB so far. Esc cancels."),
             progress.c_str());
    QVERIFY(!window.frame().document().hasSelection());
    QCOMPARE(window.frame().statusBar().text(1), std::string());
  }

  void anOwnerThatNeverAnswersIsAskedOnceAndNeverHoldsTheMenu() {
    Owner owner({"silent"});
    QVERIFY(owner.ready());
    MainWindow window(Desktop(), std::nullopt);
    window.show();
    // A Paste chosen before the owner's silence is known waits once, with a limit.
    QCOMPARE(PasteAndReadTheMessage(window),
             QStringLiteral("The program that holds the clipboard did not answer."));
    QMenu* edit = window.popup(PopupId::Edit);
    QAction* paste = window.action(CommandId::Paste);
    QTRY_VERIFY_WITH_TIMEOUT((emit edit->aboutToShow(), !paste->isEnabled()), 5000);
    // Qt asked the owner at every opening of the menu, 5 s each; the answer is remembered.
    const int asked = owner.asks("TARGETS");
    QVERIFY(asked >= 1);
    for (int i = 0; i < 16; ++i) emit edit->aboutToShow();
    QTest::qWait(300);
    QCOMPARE(owner.asks("TARGETS"), asked);
    QVERIFY(!paste->isEnabled());
    // The paste gave up at its first form instead of waiting on every other.
    QCOMPARE(owner.asks("image/bmp"), 1);
    QCOMPARE(owner.asks("image/png"), 0);
  }

  // The other direction: another X client asks our window for the copy, which is encoded then,
  // 17.6 MB of it, more than one X request holds, so that Qt sends it in INCR parts.
  void aCopyIsEncodedForAnotherProgramWhenItAsks() {
    MainWindow window(Desktop(), std::nullopt);
    window.show();
    Bitmap32 picture(2100, 2100);
    for (int32_t y = 0; y < 2100; ++y)
      for (int32_t x = 0; x < 2100; ++x)
        picture.at(x, y) = static_cast<uint32_t>(x * 7 + y * 131) & 0xFFFFFFu;
    window.frame().document().replaceImage(Bitmap32(picture));
    window.frame().dispatchCommand(CommandId::SelectAll);
    window.frame().dispatchCommand(CommandId::Copy);
    window.frame().pumpMessages();

    std::atomic<bool> done = false;
    Result<std::optional<std::vector<uint8_t>>> asked = ClipboardSilentError();
    std::thread other([&] {
      if (auto reader = X11ClipboardReader::Connect(nullptr))
        asked = reader->read("image/bmp", {64u << 20, std::chrono::seconds(5), nullptr, nullptr});
      done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 20000);  // Qt answers from this thread's events
    other.join();
    QVERIFY2(asked.ok(), asked.ok() ? "" : asked.error().message.c_str());
    QVERIFY(asked.value().has_value());
    QVERIFY(*asked.value() == EncodeClipboardBmp(picture));

    // Pasted back, the held picture itself comes back, without asking X.
    QCOMPARE(PasteAndReadTheMessage(window), QString());
    QVERIFY(window.frame().document().selection().pixels == picture);
  }

  void aSlowOwnersPictureArrivesWhole() {
    QTemporaryDir dir;
    QImage picture(600, 600, QImage::Format_RGB32);
    uint32_t x = 7;
    for (int row = 0; row < picture.height(); ++row)
      for (int col = 0; col < picture.width(); ++col)
        picture.setPixel(col, row, (x = x * 1103515245u + 12345u) >> 8);
    const QString file = dir.filePath("noise.png");
    QVERIFY(picture.save(file, "PNG"));
    Owner owner({"slow", file});
    QVERIFY(owner.ready());
    MainWindow window(Desktop(), std::nullopt);
    window.show();
    QTRY_VERIFY((emit window.popup(PopupId::Edit)->aboutToShow(),
                 window.action(CommandId::Paste)->isEnabled()));
    QCOMPARE(PasteAndReadTheMessage(window), QString());
    const Bitmap32& pasted = window.frame().document().selection().pixels;
    QCOMPARE(pasted.width, 600);
    QCOMPARE(pasted.height, 600);
    for (int row = 0; row < 600; row += 37)
      for (int col = 0; col < 600; col += 41)
        QCOMPARE(pasted.at(col, row), picture.pixel(col, row) & 0xFFFFFFu);
  }

  // A file manager's copy under X: Paste is offered for the list alone and pastes the file.
  void aFileCopiedInAFileManagerIsPasted() {
    QTemporaryDir dir;
    QImage picture(9, 4, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    picture.setPixel(8, 3, qRgb(200, 100, 50));
    const QString file = dir.filePath("copied.png");
    QVERIFY(picture.save(file, "PNG"));
    Owner owner({"files", QUrl::fromLocalFile(file).toString()});
    QVERIFY(owner.ready());
    MainWindow window(Desktop(), std::nullopt);
    window.show();
    QTRY_VERIFY((emit window.popup(PopupId::Edit)->aboutToShow(),
                 window.action(CommandId::Paste)->isEnabled()));
    QCOMPARE(PasteAndReadTheMessage(window), QString());
    const Bitmap32& pasted = window.frame().document().selection().pixels;
    QCOMPARE(pasted.width, 9);
    QCOMPARE(pasted.at(8, 3), 0xC86432u);
    QVERIFY(owner.asks("text/uri-list") == 1);
  }
};

QTEST_MAIN(HostileOwnerWindowTest)
#include "hostile_owner_window_test.moc"
