// Opening a large picture in the window while the view asks for a repaint every 16 ms, as an
// animation or a window dragged over it would: prints the longest gap between two repaints
// from the open's start until the picture is shown, and how long the open took. With
// --on-interface-thread the open runs where it ran before the worker, for comparison.
//
//   bench_open_repaint PICTURE.png [--on-interface-thread]

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/main_window.h"

#include "repaint_watch.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_open_repaint PICTURE [--on-interface-thread]\n");
    return 2;
  }
  const std::string path = argv[1];
  const bool inlineOpen = argc > 2 && std::strcmp(argv[2], "--on-interface-thread") == 0;
  pict::ui::MainWindow window(pict::ui::DesktopMetrics(), std::nullopt);
  return pict::bench::TimeRepaints(
      window, "opened", inlineOpen,
      // As a dropped file opens: the question about unsaved changes does not arise.
      [&] { window.frame().openDroppedFile(path); },
      [&] { return window.frame().document().fileName() == path; });
}
