// Pictorine: starts the main window, with the picture named as the first argument if any.

#include <QApplication>
#include <QIcon>

#include "core/file_io.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  pict::IgnoreSignalsOfFailedWrites();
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
  return QApplication::exec();
}
