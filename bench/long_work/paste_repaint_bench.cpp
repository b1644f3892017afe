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
#include <cstdio>
#include <cstring>
#include <string>

#include "app/command_ids.h"
#include "ui/main_window.h"

#include "repaint_watch.h"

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
  return pict::bench::TimeRepaints(
      window, "pasted", inlinePaste,
      [&] { window.frame().dispatchCommand(pict::CommandId::Paste); },
      [&] { return window.frame().document().hasSelection(); });
}
