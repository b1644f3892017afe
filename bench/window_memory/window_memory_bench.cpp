// The window's memory on a large photo: resident memory (from /proc) after opening it, after 5
// and after 100 one-pixel lines drawn with the line tool through the view's own mouse events,
// and whether 100 Undo steps give back the opened picture byte for byte. Run under an X
// server (run.sh starts Xvfb); the picture is the first argument.

#include <QApplication>
#include <QMouseEvent>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "app/main_frame.h"
#include "support/process_memory.h"
#include "ui/main_window.h"
#include "ui/view_widget.h"

namespace {

using Clock = std::chrono::steady_clock;
using pict::bench::Fingerprint;
using pict::bench::ResidentMegabytes;

void Settle(QApplication& app) {
  for (int i = 0; i < 5; ++i) app.processEvents();
}

void SendMouse(QWidget* view, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  QMouseEvent e(type, QPointF(at), view->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(view, &e);
}

// One line of the line tool, one pixel wide, from `from` to `to` (image pixels).
void DrawLine(QApplication& app, pict::ui::MainWindow& window, pict::PixelPoint from,
              pict::PixelPoint to) {
  const pict::CanvasGeometry g = window.frame().view().geometry();
  const pict::ViewPoint a = g.imageToView(from), b = g.imageToView(to);
  QWidget* view = window.view();
  SendMouse(view, QEvent::MouseButtonPress, {a.x, a.y}, Qt::LeftButton, Qt::LeftButton);
  for (int step = 1; step <= 8; ++step) {
    const QPoint at(a.x + (b.x - a.x) * step / 8, a.y + (b.y - a.y) * step / 8);
    SendMouse(view, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
  }
  SendMouse(view, QEvent::MouseButtonRelease, {b.x, b.y}, Qt::LeftButton, Qt::NoButton);
  Settle(app);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PICTURE\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  pict::ui::MainWindow window(pict::ui::DesktopMetrics(), std::string(argv[1]));
  window.show();
  const auto deadline = Clock::now() + std::chrono::seconds(60);
  pict::ImageDocument& doc = window.frame().document();
  while (doc.fileName().empty() && Clock::now() < deadline) app.processEvents();
  Settle(app);
  if (doc.fileName().empty()) {
    std::fprintf(stderr, "the picture did not open\n");
    return 1;
  }
  const uint64_t opened = Fingerprint(doc.committed());
  std::printf("picture %d x %d\n", doc.width(), doc.height());
  std::printf("after opening:   %4ld MB\n", ResidentMegabytes());

  window.frame().state().toolState.tool = pict::ToolId::Line;
  window.frame().state().toolState.lineWidth = 1;
  window.frame().onToolChanged();
  double seconds = 0;
  for (int i = 0; i < 100; ++i) {
    const int32_t y = 20 + 5 * i;
    const auto start = Clock::now();
    DrawLine(app, window, {20, y}, {600, y + 40});
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    if (i == 4) std::printf("after 5 lines:   %4ld MB\n", ResidentMegabytes());
  }
  std::printf("after 100 lines: %4ld MB (%d steps, %zu bytes kept; %.1f ms a line)\n",
              ResidentMegabytes(), doc.history().undoCount(), doc.history().bytes(), seconds * 10);
  const uint64_t drawn = Fingerprint(doc.committed());
  for (int i = 0; i < 100; ++i) window.frame().dispatchCommand(pict::CommandId::Undo);
  Settle(app);
  const bool same = Fingerprint(doc.committed()) == opened;
  std::printf("100 undos: %s the opened picture (the lines %s)\n",
              same ? "give back" : "DIFFER from",
              drawn != opened ? "had changed it" : "changed NOTHING");
  return same && drawn != opened ? 0 : 1;
}
