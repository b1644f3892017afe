// Time from the start of the process to the first painted main window, in milliseconds. The
// process start comes from the kernel's record, so loading the libraries counts too.

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "ui/main_window.h"

namespace {

// Milliseconds since the process started, from /proc/self/stat (field 22, in clock ticks) and
// the system uptime.
double MillisecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22; ++i) fields >> field;
  const double startSeconds = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  std::ifstream uptimeFile("/proc/uptime");
  double uptime = 0;
  uptimeFile >> uptime;
  return (uptime - startSeconds) * 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  pict::ui::MainWindow window(pict::ui::DesktopMetrics(), std::nullopt);
  QObject::connect(&window, &pict::ui::MainWindow::firstPainted, [] {
    std::printf("first painted window after %.0f ms (target < 300 ms)\n",
                MillisecondsSinceProcessStart());
    QTimer::singleShot(0, [] { QApplication::exit(0); });
  });
  window.show();
  return QApplication::exec();
}
