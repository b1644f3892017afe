// Zoomed out in the real window: lines drawn with mouse events at 25 % and 12.5 % land where
// the same line drawn at 100 % from the mapped image points lands, the view paints the
// averaged picture, and Fit to Window picks its level from the window's size.

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include "core/touched_spans.h"
#include "core/zoom_shift.h"
#include "raster/canvas_line.h"
#include "ui/main_window.h"
#include "ui/view_widget.h"

using namespace pict;
using namespace pict::ui;

namespace {

// A line from the press to the pointer, previewed on every move and committed at the release
// with the edit discipline, by the row spans it touched.
struct LineTool : Tool {
  PixelPoint start;
  TouchedSpans preview;
  std::vector<PixelPoint> pressedAt;

  void press(ToolEnvironment& env, const PointerEvent& e) override {
    start = {e.x, e.y};
    pressedAt.push_back(start);
    env.setCapture(true);
    move(env, e);
  }
  void move(ToolEnvironment& env, const PointerEvent& e) override {
    if (!env.captured()) return;
    env.restoreSurface(preview);
    env.refreshZoomedView(preview);
    preview.clear();
    CanvasLine(env.surface(), start, {e.x, e.y}, 0x00FF0000, &preview);
    env.refreshZoomedView(preview);
  }
  void release(ToolEnvironment& env, const PointerEvent& e) override {
    if (!env.captured()) return;
    env.restoreSurface(preview);
    env.refreshZoomedView(preview);
    env.commitEdit();
    preview.clear();
    CanvasLine(env.surface(), start, {e.x, e.y}, 0x00FF0000, &preview);
    env.refreshZoomedView(preview);
    env.commitSurface(preview);
    preview.clear();
    env.setCapture(false);
  }
  void cancel(ToolEnvironment& env) override {
    env.restoreSurface(preview);
    env.refreshZoomedView(preview);
    preview.clear();
    env.setCapture(false);
  }
};

void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// Presses at the first point, moves through the others and releases at the last.
void Drag(QWidget* view, const std::vector<QPoint>& points) {
  SendMouse(view, QEvent::MouseButtonPress, points.front(), Qt::LeftButton, Qt::LeftButton);
  for (const QPoint& p : points)
    SendMouse(view, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonRelease, points.back(), Qt::LeftButton, Qt::NoButton);
}

ScreenMetrics Desktop(int32_t width, int32_t height) {
  ScreenMetrics m;
  m.workArea = {0, 0, width, height};
  m.scrollBarThickness = 16;
  return m;
}

// The canvas lies in the view behind its two-pixel edge and one pixel into its host.
constexpr int kCanvasOrigin = kViewBorder + 1;

void ShowPicture(MainWindow& window, Bitmap32 picture) {
  window.frame().document().replaceImage(std::move(picture));
  window.frame().view().resetScrollPosition();
  window.frame().postViewRefresh();
  window.frame().pumpMessages();
}

}  // namespace

class ZoomOutTest : public QObject {
  Q_OBJECT

 private slots:
  void linesAtSmallLevelsMatchTheSameLinesAt100Percent() {
    struct Case {
      CommandId zoom;
      int32_t shift;
      std::vector<QPoint> drag;  // view positions; the middle ones leave the view
    };
    const Case cases[] = {
        {CommandId::Zoom25, -2, {{10, 12}, {-5, 30}, {60, -9}, {90, 70}}},
        {CommandId::Zoom12_5, -3, {{10, 12}, {-1, -1}, {45, 35}}},
    };
    for (const Case& c : cases) {
      const Bitmap32 white(400, 300, 0x00FFFFFF);
      MainWindow zoomed(Desktop(1024, 768), std::nullopt);
      zoomed.show();
      QVERIFY(QTest::qWaitForWindowExposed(&zoomed));
      ShowPicture(zoomed, white);
      zoomed.action(c.zoom)->trigger();
      QCoreApplication::processEvents();
      auto owned = std::make_unique<LineTool>();
      LineTool* tool = owned.get();
      zoomed.frame().setTool(std::move(owned));
      Drag(zoomed.view(), c.drag);

      // The ends as image points: the top-left pixel of the block under the pointer.
      const QPoint first = c.drag.front() - QPoint(kCanvasOrigin, kCanvasOrigin);
      const QPoint last = c.drag.back() - QPoint(kCanvasOrigin, kCanvasOrigin);
      const PixelPoint a{ToImage(first.x(), c.shift), ToImage(first.y(), c.shift)};
      const PixelPoint b{ToImage(last.x(), c.shift), ToImage(last.y(), c.shift)};
      QCOMPARE(tool->pressedAt.size(), size_t(1));
      QCOMPARE(tool->pressedAt[0], a);

      MainWindow full(Desktop(1024, 768), std::nullopt);
      full.show();
      QVERIFY(QTest::qWaitForWindowExposed(&full));
      ShowPicture(full, white);
      full.frame().setTool(std::make_unique<LineTool>());
      Drag(full.view(), {QPoint(a.x + kCanvasOrigin, a.y + kCanvasOrigin),
                         QPoint(b.x + kCanvasOrigin, b.y + kCanvasOrigin)});

      const ImageDocument& doc = zoomed.frame().document();
      QVERIFY(doc.committed() != white);
      QVERIFY(doc.committed() == full.frame().document().committed());
      QVERIFY(doc.surface() == doc.committed());
      QCOMPARE(doc.history().undoCount(), 1);

      // The view paints each block's average of the picture with its line.
      const int32_t zw = ZoomedExtent(400, c.shift), zh = ZoomedExtent(300, c.shift);
      std::vector<uint32_t> expected(size_t(zw) * size_t(zh));
      RenderZoomedArea(doc.committed(), c.shift, {0, 0, zw, zh}, expected.data());
      const QImage shown = zoomed.view()->grab().toImage();
      for (int32_t y = 0; y < zh; ++y)
        for (int32_t x = 0; x < zw; ++x)
          QCOMPARE(shown.pixel(kCanvasOrigin + x, kCanvasOrigin + y) & 0xFFFFFFu,
                   expected[size_t(y) * size_t(zw) + size_t(x)] & 0xFFFFFFu);
    }
  }

  void fitToWindowPicksTheLevelOnceFromTheWindowSize() {
    MainWindow window(Desktop(1280, 800), std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The frame fills the work area, decorations included.
    QTRY_COMPARE(window.frameGeometry(), QRect(0, 0, 1280, 800));
    struct Case {
      int32_t width, height;
      CommandId level;
      const char* status;
    };
    const Case cases[] = {{4272, 2848, CommandId::Zoom12_5, "\t4272 x 2848 x 24 BPP"},
                          {300, 200, CommandId::Zoom100, "\t300 x 200 x 24 BPP"}};
    for (const Case& c : cases) {
      ShowPicture(window, Bitmap32(c.width, c.height, 0x00FFFFFF));
      window.action(CommandId::Zoom400)->trigger();
      window.action(CommandId::FitToWindow)->trigger();
      QCoreApplication::processEvents();
      emit window.popup(PopupId::Zoom)->aboutToShow();
      QVERIFY(window.action(c.level)->isChecked());
      QVERIFY(!window.action(CommandId::Zoom400)->isChecked());
      QVERIFY(!window.action(CommandId::FitToWindow)->isCheckable());
      QVERIFY(!window.frame().view().horizontal.visible);
      QVERIFY(!window.frame().view().vertical.visible);
      QCOMPARE(window.frame().statusBar().text(0), std::string(c.status));
    }
  }
};

QTEST_MAIN(ZoomOutTest)
#include "zoom_out_test.moc"
