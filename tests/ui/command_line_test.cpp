// The desktop program's command line, run as a shell runs it: help and version on standard
// output, a refused option and a missing or unreachable display in one line on standard error,
// each with its exit status, none of them needing a display; and a file:// URI naming its file.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include "core/version.h"
#include "ui/command_line_options.h"

using namespace pict::ui;

// Checks the command line at two levels. The built binary is run as a child process and compared
// by exit status and both output streams, while ReadCommandLine is called in-process for results
// that a run does not print. Child runs go through Start, which strips the display settings
// inherited from the session, so the expected messages do not depend on where the tests run.
class CommandLineTest : public QObject {
  Q_OBJECT

  struct Run {
    int status;
    QString out, err;
  };
  // Runs the program with no display at all, or with an X display no server answers at.
  static Run Start(const QStringList& arguments, const QString& display = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: an inherited value would choose a Qt platform for the child, and
    // the cases without a display would no longer start from nothing.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      env.remove(QString::fromLatin1(name));
    // An empty argument leaves DISPLAY unset rather than set to an empty string, which is the
    // state the "are not set" message speaks of.
    if (!display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(PICTORINE_BINARY), arguments);
    // The limit is in milliseconds, so 20 seconds. The wait also fails if the binary could not be
    // started. QVERIFY cannot be used here, since it returns without a value.
    if (!process.waitForFinished(20000)) qFatal("pictorine did not end");
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
  }

 private slots:
  void optionsAndTheMissingDisplayEndAtOnce() {
    const QString usage =
        QStringLiteral("Usage: " PICTORINE_BINARY
                       " [options] [file]\n"
                       "Paint and convert pictures, icons and cursors.\n\n"
                       "Options:\n"
                       "  -h, --help     Displays help on commandline options.\n"
                       "  -v, --version  Displays version information.\n\n"
                       "Arguments:\n"
                       "  file           The picture to open: a path or a file:// URI.\n");
    const QString version =
        QStringLiteral("pictorine ") + QLatin1String(pict::kPictorineVersion) + QLatin1Char('\n');
    struct Case {
      QStringList arguments;
      Run expected;
      QString display = {};
    };
    // Status 2 marks a refused option and 1 a display problem. The --bogus case also names a
    // picture and has no display, yet expects 2, so options must be judged before a display is
    // looked for.
    const Case cases[] = {
        {{QStringLiteral("--help")}, {0, usage, {}}},
        {{QStringLiteral("-h")}, {0, usage, {}}},
        {{QStringLiteral("--version")}, {0, version, {}}},
        {{QStringLiteral("--bogus"), QStringLiteral("picture.bmp")},
         {2, {}, QStringLiteral("pictorine: Unknown option 'bogus'. Try 'pictorine --help'.\n")}},
        {{QStringLiteral("picture.bmp")},
         {1,
          {},
          QStringLiteral("pictorine: no display to show the window on (DISPLAY and "
                         "WAYLAND_DISPLAY are not set)\n")}},
        {{QStringLiteral("picture.bmp")},
         {1, {}, QStringLiteral("pictorine: cannot open the display :65000\n")},
         QStringLiteral(":65000")},
    };
    for (const Case& c : cases) {
      const Run run = Start(c.arguments, c.display);
      // Kept in a named variable so that the pointer from constData() stays valid while QVERIFY2
      // uses it.
      const QByteArray what = c.arguments.join(' ').toUtf8();
      QVERIFY2(run.status == c.expected.status, what.constData());
      QCOMPARE(run.out, c.expected.out);
      QCOMPARE(run.err, c.expected.err);
    }
  }

  void aFileUriNamesItsFileAndQtOptionsPassThrough() {
    struct Case {
      QStringList arguments;
      std::optional<std::string> fileName;
      bool platformChosen;
    };
    // The escaped %20 of a URI becomes a space, while a plain path stays as typed. With "-platform
    // offscreen a.png" the option takes its value along, so a.png is still the file.
    const Case cases[] = {
        {{QStringLiteral("file:///tmp/my%20picture.bmp")}, "/tmp/my picture.bmp", false},
        {{QStringLiteral("/tmp/plain.bmp")}, "/tmp/plain.bmp", false},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("a.png")},
         "a.png",
         true},
        {{}, std::nullopt, false},
    };
    for (const Case& c : cases) {
      const CommandLineOptions options =
          ReadCommandLine(QStringList{QStringLiteral("pictorine")} + c.arguments);
      QVERIFY(!options.exitStatus);
      QCOMPARE(options.fileName, c.fileName);
      QCOMPARE(options.platformChosen, c.platformChosen);
    }
  }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
