// Opening a large picture in the window while the view asks for a repaint every 16 ms, as an
// animation or a window dragged over it would: prints the longest gap between two repaints
// from the open's start until the picture is shown, and how long the open took. With
// --on-interface-thread the open runs where it ran before the worker, for comparison.
//
//   bench_open_repaint PICTURE.png [--on-interface-thread]

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/main_window.h"
#include "ui/view_widget.h"

#include "paint_clock.h"

namespace {

using pict::bench::kRepaintRequestMilliseconds;
using pict::bench::PaintClock;

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_open_repaint PICTURE [--on-interface-thread]\n");
    return 2;
  }
  const std::string path = argv[1];
  const bool inlineOpen = argc > 2 && std::strcmp(argv[2], "--on-interface-thread") == 0;
  pict::ui::MainWindow window(pict::ui::DesktopMetrics(), std::nullopt);
  if (inlineOpen) window.frame().runLongWorkInBackground(INT64_MAX, UINT64_MAX);
  QElapsedTimer clock;
  PaintClock paints(clock);
  QTimer repaints;
  repaints.setInterval(kRepaintRequestMilliseconds);
  QObject::connect(&repaints, &QTimer::timeout, [&] { window.view()->update(); });
  QTimer watch;
  watch.setInterval(1);

  QObject::connect(&window, &pict::ui::MainWindow::firstPainted, [&] {
    window.view()->installEventFilter(&paints);
    repaints.start();
    clock.start();
    // As a dropped file opens: the question about unsaved changes does not arise.
    QTimer::singleShot(0, [&] {
      window.frame().openDroppedFile(path);
      window.frame().pumpMessages();
      watch.start();
    });
  });
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (window.frame().longWorkRunning() || window.frame().document().fileName() != path) return;
    watch.stop();
    const qint64 opened = clock.elapsed();
    // One more repaint shows the picture; its gap counts too.
    QTimer::singleShot(2 * kRepaintRequestMilliseconds, [&, opened] {
      std::printf("%s: opened in %lld ms, %d repaints, longest gap %lld ms\n",
                  inlineOpen ? "on the interface thread" : "on the worker",
                  static_cast<long long>(opened), paints.paints(),
                  static_cast<long long>(paints.longestGap()));
      QApplication::exit(0);
    });
  });
  window.show();
  return QApplication::exec();
}
