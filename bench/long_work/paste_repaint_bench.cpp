// Pasting a large picture in the window while the view asks for a repaint every 16 ms: puts
// the file's bytes on the clipboard as the form its extension names (image/png, image/bmp),
// then prints the longest gap between two repaints from the paste's start until the picture
// floats, and how long the paste took. With --on-interface-thread the decoding runs where it
// ran before the worker, for comparison. Offscreen, Qt's clipboard holds the bytes in the
// process, so the clipboard's own traffic is not part of the figure.
//
//   QT_QPA_PLATFORM=offscreen bench_paste_repaint PICTURE.png [--on-interface-thread]

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/command_ids.h"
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
    std::fprintf(stderr, "usage: bench_paste_repaint PICTURE [--on-interface-thread]\n");
    return 2;
  }
  const QString path = QString::fromLocal8Bit(argv[1]);
  const bool inlinePaste = argc > 2 && std::strcmp(argv[2], "--on-interface-thread") == 0;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "bench_paste_repaint: cannot read %s\n", argv[1]);
    return 1;
  }
  auto* data = new QMimeData;
  data->setData(path.endsWith(".bmp", Qt::CaseInsensitive) ? "image/bmp" : "image/png",
                file.readAll());
  QGuiApplication::clipboard()->setMimeData(data);

  pict::ui::MainWindow window(pict::ui::DesktopMetrics(), std::nullopt);
  if (inlinePaste) window.frame().runLongWorkInBackground(INT64_MAX, UINT64_MAX);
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
    QTimer::singleShot(0, [&] {
      window.frame().dispatchCommand(pict::CommandId::Paste);
      window.frame().pumpMessages();
      watch.start();
    });
  });
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (window.frame().longWorkRunning() || !window.frame().document().hasSelection()) return;
    watch.stop();
    const qint64 pasted = clock.elapsed();
    // One more repaint shows the picture; its gap counts too.
    QTimer::singleShot(2 * kRepaintRequestMilliseconds, [&, pasted] {
      std::printf("%s: pasted in %lld ms, %d repaints, longest gap %lld ms\n",
                  inlinePaste ? "on the interface thread" : "on the worker",
                  static_cast<long long>(pasted), paints.paints(),
                  static_cast<long long>(paints.longestGap()));
      QApplication::exit(0);
    });
  });
  window.show();
  return QApplication::exec();
}
