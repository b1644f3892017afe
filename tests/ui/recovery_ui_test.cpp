// The goal of crash recovery, shown with the real window: a picture edited and then killed
// with SIGKILL comes back at the next start, changed, unsaved, under its name and format.
//
// The test runs itself a second time as the window to be killed (`--victim FILE`): that window
// opens FILE, turns it into its negative through the Image menu and waits. The test waits for
// the copy to appear (the first copy of a change is written at the next tick, about a second
// later), kills the window, starts one of its own over the same folder and answers Yes.

#include <signal.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>

#include "app/recovery/recovery_folder.h"
#include "core/file_io.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/load_picture.h"
#include "ui/main_window.h"
#include "ui/modal_script.h"
#include "ui/recovery_timer.h"

using namespace pict;
using namespace pict::ui;

namespace {

Bitmap32 Noise(int32_t w, int32_t h) {
  Bitmap32 b(w, h);
  for (size_t i = 0; i < b.pixels.size(); ++i)
    b.pixels[i] = static_cast<uint32_t>(i * 2654435761u) >> 8;
  return b;
}

Bitmap32 Negative(Bitmap32 b) {
  for (uint32_t& p : b.pixels) p ^= 0x00FFFFFF;
  return b;
}

ScreenMetrics Desktop() {
  ScreenMetrics m;
  m.workArea = {0, 0, 1024, 768};
  m.scrollBarThickness = 16;
  return m;
}

QStringList CopiesIn(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("*.copy")}, QDir::Files);
}

// The window that is killed: it edits the picture and then only waits.
int RunVictim(const std::string& picture) {
  MainWindow window(Desktop(), picture);
  window.show();
  RecoveryTimer recovery(window, RecoveryFolder::DefaultPath());
  QTimer::singleShot(0, &window, [&] { window.action(CommandId::Negative)->trigger(); });
  return QApplication::exec();
}

}  // namespace

class RecoveryUiTest : public QObject {
  Q_OBJECT

 private slots:
  void killedWindowsPictureComesBackAfterYes() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string picture = dir.filePath(QStringLiteral("photo.bmp")).toStdString();
    const Bitmap32 original = Noise(37, 23);
    QVERIFY(WriteFileAtomically(picture, EncodeBmp(original, 24)->bytes).ok());
    const QString state = dir.filePath(QStringLiteral("state"));
    const QString folder = state + QStringLiteral("/pictorine/recovery");
    qputenv("XDG_STATE_HOME", state.toUtf8());

    QProcess victim;
    victim.setProcessChannelMode(QProcess::ForwardedChannels);
    victim.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--victim"), QString::fromStdString(picture)});
    QVERIFY(victim.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return !CopiesIn(folder).isEmpty(); }, 20000));
    QCOMPARE(::kill(static_cast<pid_t>(victim.processId()), SIGKILL), 0);
    QVERIFY(victim.waitForFinished());
    QCOMPARE(victim.exitStatus(), QProcess::CrashExit);
    const QStringList left = CopiesIn(folder);
    QCOMPARE(left.size(), 1);

    MainWindow window(Desktop(), std::nullopt);
    window.show();
    QString asked;
    testing::ModalScript answers({[&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      asked = box->text();
      box->button(QMessageBox::Yes)->click();
    }});
    RecoveryTimer recovery(window, RecoveryFolder::DefaultPath());
    QVERIFY(QTest::qWaitFor([&] { return answers.done(); }, 10000));
    QCoreApplication::processEvents();
    QCOMPARE(asked, QStringLiteral("Pictorine was closed without saving \"photo.bmp\". "
                                   "Restore the unsaved picture?"));
    MainFrame& frame = window.frame();
    QVERIFY(frame.document().committed() == Negative(original));
    QCOMPARE(frame.document().fileName(), picture);
    QVERIFY(frame.files().modified());
    // The copy is this window's now, under its own name.
    QCOMPARE(CopiesIn(folder).size(), 1);
    QVERIFY(CopiesIn(folder) != left);

    // Save writes the file the killed window had open, in its format, and the copy goes.
    window.action(CommandId::Save)->trigger();
    QVERIFY(!frame.files().modified());
    auto saved = ReadWholeFile(picture);
    QVERIFY(saved.ok());
    QCOMPARE(saved.value()[28], uint8_t{24});
    QVERIFY(LoadPicture(saved.value(), 0).value().pixels == Negative(original));
    QVERIFY(QTest::qWaitFor([&] { return CopiesIn(folder).isEmpty(); }, 5000));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc == 3 && std::string(argv[1]) == "--victim") return RunVictim(argv[2]);
  RecoveryUiTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "recovery_ui_test.moc"
