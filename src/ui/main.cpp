// Pictorine: reads the command line, then starts the main window with the picture it names.

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

#include "app/recovery/recovery_folder.h"
#include "core/file_io.h"
#include "core/parallel.h"
#include "core/version.h"
#include "ui/command_line_options.h"
#include "ui/interface_language.h"
#include "ui/main_window.h"
#include "ui/recovery_timer.h"

namespace {

// --help, --version and a refused option need no display: they are read before the window
// system is, by an application object that does not open one.
pict::ui::CommandLineOptions ReadOptions(int argc, char** argv) {
  QCoreApplication reader(argc, argv);
  pict::ui::InstallInterfaceLanguage(reader, pict::LanguageFromEnvironment());
  return pict::ui::ReadCommandLine(QCoreApplication::arguments());
}

}  // namespace

int main(int argc, char** argv) {
  pict::IgnoreSignalsOfFailedWrites();
  QCoreApplication::setApplicationName(QStringLiteral("Pictorine"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(pict::kPictorineVersion));
  const pict::ui::CommandLineOptions options = ReadOptions(argc, argv);
  if (options.exitStatus) {
    std::fputs(options.standardOutput.c_str(), stdout);
    std::fputs(options.standardError.c_str(), stderr);
    return *options.exitStatus;
  }
  if (const std::optional<std::string> problem = pict::ui::DisplayProblem(options)) {
    std::fputs(problem->c_str(), stderr);
    return 1;
  }
  // The most threads an operation uses, as the batch tool's --threads sets it.
  if (const char* threads = std::getenv("PICTORINE_THREADS"); threads && *threads) {
    if (const auto limit = pict::ParseWorkerLimit(threads))
      pict::SetWorkerLimit(*limit);
    else
      std::fprintf(stderr,
                   "pictorine: PICTORINE_THREADS takes a whole number from 1 to 1024; "
                   "using one thread per core\n");
  }
  QApplication app(argc, argv);
  pict::ui::InstallInterfaceLanguage(app, pict::CurrentLanguage());
  // Ties the window to the installed menu entry, whose icon the desktop then shows.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.pictorine.Pictorine"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictorine.ico")));
  pict::ui::MainWindow window(pict::ui::DesktopMetrics(), options.fileName);
  window.show();
  // Destroyed before the window: after a close the user confirmed, its copy goes.
  pict::ui::RecoveryTimer recovery(window, pict::RecoveryFolder::DefaultPath());
  return QApplication::exec();
}
