// Opening hostile files in the real window: a FIFO nobody writes to and a cut JPEG each end in
// one message box, and the program goes on working.

#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/file_io.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/jpeg/jpeg_encoder.h"
#include "ui/main_window.h"

using namespace pict;
using namespace pict::ui;

class FileOpenTest : public QObject {
  Q_OBJECT

  struct Shown {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
  };

  // Opens `path` through the file commands and closes every message box it shows.
  static std::vector<Shown> Open(MainWindow& window, const std::string& path) {
    std::vector<Shown> shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown.push_back({box->text(), box->icon()});
        box->accept();
      }
    });
    closer.start(10);
    window.frame().files().openImageByName(path);
    QCoreApplication::processEvents();
    return shown;
  }

  static Bitmap32 Noise(int32_t w, int32_t h) {
    Bitmap32 b(w, h);
    for (size_t i = 0; i < b.pixels.size(); ++i)
      b.pixels[i] = static_cast<uint32_t>(i * 2654435761u) >> 8;
    return b;
  }

 private slots:
  void fifoAndCutJpegEndInOneMessageEach() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    MainWindow window(ScreenMetrics{}, std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const std::string fifo = dir.filePath(QStringLiteral("pipe.jpg")).toStdString();
    QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
    auto shown = Open(window, fifo);
    QCOMPARE(shown.size(), size_t{1});
    QCOMPARE(shown[0].text, QString::fromStdString("Pictorine cannot open \"" + fifo +
                                                   "\".\n\nNot a regular file (a FIFO)."));
    QCOMPARE(shown[0].icon, QMessageBox::Critical);
    QCOMPARE(window.frame().document().width(), 100);  // the blank image stays

    const std::string cut = dir.filePath(QStringLiteral("cut.jpg")).toStdString();
    const auto jpeg = EncodeJpeg(Noise(64, 48), JpegOptions{}).value().bytes;
    QVERIFY(WriteFileAtomically(cut, std::span(jpeg).first(jpeg.size() * 3 / 4)).ok());
    shown = Open(window, cut);
    QCOMPARE(shown.size(), size_t{1});
    QCOMPARE(shown[0].text, QString::fromStdString("Pictorine opened \"" + cut +
                                                   "\", but the file is damaged or incomplete.\n\n"
                                                   "Parts of the picture may be missing."));
    QCOMPARE(shown[0].icon, QMessageBox::Warning);
    QCOMPARE(window.frame().document().width(), 64);  // what could be read is shown

    // The program goes on: a good file opens without a word.
    const std::string good = dir.filePath(QStringLiteral("good.bmp")).toStdString();
    QVERIFY(WriteFileAtomically(good, EncodeBmp(Noise(30, 20), 24)->bytes).ok());
    QVERIFY(Open(window, good).empty());
    QCOMPARE(window.frame().document().width(), 30);
    QCOMPARE(window.frame().statusBar().text(0), std::string("\t30 x 20 x 24 BPP"));
    QVERIFY(!window.frame().destroyed());
  }
};

QTEST_MAIN(FileOpenTest)
#include "file_open_test.moc"
