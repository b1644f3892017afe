// The window in German: the menus from the core's catalogue, the Qt-side texts from the
// compiled .qm, and Qt's own buttons from Qt's catalogue when the system has it.

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "ui/interface_language.h"
#include "ui/main_window.h"

using namespace pict;
using namespace pict::ui;

// Switches the application to German once, before the first window exists, then reads texts back
// from finished menus and from Qt's translator. Both tests depend on that one setup, because the
// language is shared by the whole process; the cleanup puts the core's language back to English at
// the end.
class InterfaceLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallInterfaceLanguage(*qApp, Language::German); }
  void cleanupTestCase() { SetLanguage(Language::English); }

  void theWindowSpeaksGerman() {
    QTemporaryDir data;  // no recent pictures
    QVERIFY(data.isValid());
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    MainWindow window(ScreenMetrics{}, std::nullopt);
    QCOMPARE(window.popup(PopupId::File)->title(), QStringLiteral("&Datei"));
    QCOMPARE(window.popup(PopupId::Edit)->title(), QStringLiteral("&Bearbeiten"));
    QCOMPARE(window.popup(PopupId::SpecialEffects)->title(), QStringLiteral("&Spezialeffekte"));
    QMenu* recent = window.popup(PopupId::Recent);
    QCOMPARE(recent->title(), QStringLiteral("Zu&letzt geöffnet"));
    // Emitted by hand in place of opening the menu; the entries are checked only after this
    // signal.
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().size(), 1);
    QCOMPARE(recent->actions().front()->text(), QStringLiteral("Keine zuletzt geöffneten Bilder"));
  }

  void qtsOwnButtonsSpeakGermanWhereInstalled() {
    const QString qtCatalogue =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    if (!QFileInfo::exists(qtCatalogue)) QSKIP("Qt's German catalogue is not installed");
    // The lookup goes by context and source text, and translate() hands back "Cancel" itself when
    // no installed catalogue has the pair.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
  }
};

QTEST_MAIN(InterfaceLanguageTest)
#include "interface_language_test.moc"
