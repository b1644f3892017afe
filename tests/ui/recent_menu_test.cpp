// File > Open Recent in the real window: it lists the pictures opened, newest first, from the
// desktop's list in $XDG_DATA_HOME, and an item opens its picture.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "app/recent_files.h"
#include "app/recent_list.h"
#include "core/file_io.h"
#include "formats/bmp/bmp_writer.h"
#include "ui/main_window.h"

using namespace pict;
using namespace pict::ui;

// The single test points the desktop's data folder at an empty temporary one, opens two pictures
// through the frame and compares the menu's texts with what RecentMenuText gives. It then reads
// the list file itself and triggers an item to open its picture again.
class RecentMenuTest : public QObject {
  Q_OBJECT

  static QStringList Texts(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text();
    return texts;
  }

 private slots:
  void listsThePicturesOpenedAndOpensTheChosenOne() {
    QTemporaryDir data, pictures;
    QVERIFY(data.isValid() && pictures.isValid());
    // Set before the window is built, so the menu starts from the empty folder and not from the
    // user's own list.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    MainWindow window(ScreenMetrics{}, std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMenu* recent = window.popup(PopupId::Recent);
    QVERIFY(recent != nullptr);
    // Stands for opening the menu without popping it up. It is sent again after the pictures are
    // opened, before the texts are read anew.
    emit recent->aboutToShow();
    QCOMPARE(Texts(recent), QStringList{QStringLiteral("No recent pictures")});
    QVERIFY(!recent->actions().front()->isEnabled());

    std::vector<std::string> paths;
    for (const char* name : {"first.bmp", "second.bmp"}) {
      paths.push_back(pictures.filePath(QString::fromLatin1(name)).toStdString());
      const auto bmp = EncodeBmp(Bitmap32(3, 2, 0x00102030), 24).value().bytes;
      QVERIFY(WriteFileAtomically(paths.back(), bmp).ok());
      window.frame().files().openImageByName(paths.back());
    }
    emit recent->aboutToShow();
    QCOMPARE(Texts(recent), (QStringList{QString::fromStdString(RecentMenuText(0, paths[1])),
                                         QString::fromStdString(RecentMenuText(1, paths[0]))}));
    // The desktop's own list holds them, where its "Recent" finds them.
    QFile list(data.filePath(QStringLiteral("recently-used.xbel")));
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray xbel = list.readAll();
    QVERIFY(xbel.contains(QByteArray("<mime:mime-type type=\"image/bmp\"/>")));
    QVERIFY(xbel.contains(QByteArray::fromStdString(FileUri(paths[0]))));

    // Item 1 is the older picture, first.bmp. The document holds second.bmp at this point, so the
    // name can only match if the item really opened its file.
    recent->actions().at(1)->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(window.frame().document().fileName(), paths[0]);
  }
};

QTEST_MAIN(RecentMenuTest)
#include "recent_menu_test.moc"
