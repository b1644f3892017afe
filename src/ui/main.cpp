// Pictorine: starts the main window, with the picture named as the first argument if any.

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

#include "app/recovery/recovery_folder.h"
#include "core/file_io.h"
#include "core/parallel.h"
#include "ui/main_window.h"
#include "ui/recovery_timer.h"

int main(int argc, char** argv) {
  pict::IgnoreSignalsOfFailedWrites();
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
  QApplication::setApplicationName(QStringLiteral("Pictorine"));
  // Ties the window to the installed menu entry, whose icon the desktop then shows.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.pictorine.Pictorine"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictorine.ico")));
  std::optional<std::string> fileName;
  // The shell has already split the command line: the first argument is the file name.
  if (argc > 1 && argv[1][0] != '\0') fileName = std::string(argv[1]);
  pict::ui::MainWindow window(pict::ui::DesktopMetrics(), fileName);
  window.show();
  // Destroyed before the window: after a close the user confirmed, its copy goes.
  pict::ui::RecoveryTimer recovery(window, pict::RecoveryFolder::DefaultPath());
  return QApplication::exec();
}
