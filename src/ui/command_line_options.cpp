#include "ui/command_line_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QUrl>
#include <cstdlib>

#include <xcb/xcb.h>

namespace pict::ui {
namespace {

// Qt's options that the application object reads from the same command line: declared so that
// they are not refused, and hidden from the help, which is Qt's to document.
void AddQtOptions(QCommandLineParser& parser) {
  for (const char* name :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "style",
        "stylesheet", "qwindowgeometry", "qwindowtitle", "qwindowicon"}) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  QCommandLineOption reverse(QStringLiteral("reverse"));
  reverse.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(reverse);
}

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

CommandLineOptions ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QCoreApplication::translate("Ui", "Paint and convert pictures, icons and cursors."));
  // Qt's own options are single words after one dash.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Not addHelpOption: its --help-all lists Qt's options through a window system, which --help
  // must do without.
  const QCommandLineOption help(
      {QStringLiteral("h"), QStringLiteral("help")},
      QCoreApplication::translate("Ui", "Displays help on commandline options."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  AddQtOptions(parser);
  parser.addPositionalArgument(
      QStringLiteral("file"),
      QCoreApplication::translate("Ui", "The picture to open: a path or a file:// URI."),
      QCoreApplication::translate("Ui", "[file]"));
  CommandLineOptions options;
  if (!parser.parse(arguments)) {
    options.exitStatus = 2;
    options.standardError =
        "pictorine: " + parser.errorText().toStdString() + " " +
        QCoreApplication::translate("Ui", "Try 'pictorine --help'.").toStdString() + "\n";
    return options;
  }
  if (parser.isSet(help)) {
    options.exitStatus = 0;
    options.standardOutput = parser.helpText().toStdString();
    return options;
  }
  if (parser.isSet(version)) {
    options.exitStatus = 0;
    options.standardOutput =
        "pictorine " + QCoreApplication::applicationVersion().toStdString() + "\n";
    return options;
  }
  options.platformChosen = parser.isSet(QStringLiteral("platform"));
  const QStringList files = parser.positionalArguments();
  if (!files.isEmpty() && !files.front().isEmpty()) {
    const QString& name = files.front();
    // A file manager or a desktop entry may hand over a URI; only local files can be opened.
    const QUrl url(name);
    const bool uri = name.startsWith(QStringLiteral("file://"));
    options.fileName = (uri && url.isLocalFile() ? url.toLocalFile() : name).toStdString();
  }
  return options;
}

std::optional<std::string> DisplayProblem(const CommandLineOptions& options) {
  if (options.platformChosen || Set("QT_QPA_PLATFORM") || Set("WAYLAND_DISPLAY")) return {};
  if (!Set("DISPLAY"))
    return "pictorine: " +
           QCoreApplication::translate(
               "Ui", "no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set)")
               .toStdString() +
           "\n";
  // Qt connects to this display next; a failed connection there ends in an abort.
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  if (failed)
    return "pictorine: " +
           QCoreApplication::translate("Ui", "cannot open the display %1")
               .arg(QString::fromLocal8Bit(std::getenv("DISPLAY")))
               .toStdString() +
           "\n";
  return {};
}

}  // namespace pict::ui
