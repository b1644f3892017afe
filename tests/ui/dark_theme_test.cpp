// Under a dark Fusion palette the tool icons, the paste-mode images, the option cells and the
// status bar follow the palette and stay legible: each one's contrast against what it is drawn
// on (an icon's outline against its button face) is measured, printed, and held to at least
// 3:1, the accessibility guidelines' least for a control's graphics; the light palette's
// figures are printed and held beside them.

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyleFactory>
#include <QTest>
#include <algorithm>
#include <map>

#include "app/panels/panel_cells.h"
#include "app/panels/panel_drawing.h"
#include "app/panels/tool_panel.h"
#include "ui/main_window.h"
#include "ui/status_bar_widget.h"

using namespace pict;
using namespace pict::ui;

namespace {

constexpr double kLeastContrast = 3.0;

QPalette DarkFusionPalette() {
  QPalette p(QColor(53, 53, 53), QColor(53, 53, 53));
  for (const QPalette::ColorRole text :
       {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText})
    p.setColor(text, QColor(240, 240, 240));
  p.setColor(QPalette::Base, QColor(35, 35, 35));
  p.setColor(QPalette::Highlight, QColor(42, 130, 218));
  p.setColor(QPalette::HighlightedText, QColor(0, 0, 0));
  return p;
}

PixelWord WordOf(QRgb rgb) {
  return MakePixel(static_cast<uint32_t>(qRed(rgb)), static_cast<uint32_t>(qGreen(rgb)),
                   static_cast<uint32_t>(qBlue(rgb)));
}

// The contrast of the colour drawn most often inside `area` of `image` other than `ground`,
// counting only the pixels that touch the ground (`edgesOnly`) or all of them: the outline of
// an icon against its button, or the ink of a cell.
double InkContrast(const Bitmap32& image, const PixelRect& area, PixelWord ground, bool edgesOnly) {
  auto isGround = [&](int32_t x, int32_t y) {
    return x < area.left || y < area.top || x >= area.right || y >= area.bottom ||
           image.at(x, y) == ground;
  };
  std::map<PixelWord, int> counts;
  for (int32_t y = area.top; y < area.bottom; ++y)
    for (int32_t x = area.left; x < area.right; ++x) {
      if (isGround(x, y)) continue;
      const bool edge =
          isGround(x - 1, y) || isGround(x + 1, y) || isGround(x, y - 1) || isGround(x, y + 1);
      if (edge || !edgesOnly) ++counts[image.at(x, y)];
    }
  if (counts.empty()) return 1.0;
  const auto ink = std::max_element(counts.begin(), counts.end(),
                                    [](auto& a, auto& b) { return a.second < b.second; });
  return ContrastRatio(ink->first, ground);
}

struct Figures {
  double leastToolIcon = 100, leastPasteFrame = 100, lineWidthInk = 0, statusText = 0;
};

Figures Measure(MainWindow& window) {
  Figures f;
  ToolPanel& panel = window.frame().toolPanel();
  const PanelColors colors = ReadPanelColors(window.platform());
  for (int n = 0; n < kToolCount; ++n) {
    const auto tool = static_cast<ToolId>(n);
    const Bitmap32 button = panel.paintToolButton(tool);
    // The icon's 16 x 16 square, one pixel lower and to the right on the chosen tool.
    const int32_t at = tool == window.frame().state().toolState.tool ? 5 : 4;
    const double c = InkContrast(button, {at, at, at + 16, at + 16}, colors.face, true);
    qInfo("  tool %2d icon's outline on its button: %5.2f:1", n, c);
    f.leastToolIcon = std::min(f.leastToolIcon, c);
  }
  for (uint32_t mode = 0; mode < kPasteModeCount; ++mode) {
    const Bitmap32 cell = panel.paintOptionCell(OptionPanel::PasteMode, mode);
    const PixelWord ground = cell.at(0, 0);
    const double c = ContrastRatio(cell.at(7, 6), ground);  // the image's frame, at its corner
    qInfo("  paste mode %u frame on its cell: %5.2f:1", mode, c);
    f.leastPasteFrame = std::min(f.leastPasteFrame, c);
  }
  const Bitmap32 width = panel.paintOptionCell(OptionPanel::LineWidth, 3);
  f.lineWidthInk = InkContrast(width, {0, 0, width.width, width.height}, width.at(0, 0), false);
  qInfo("  line-width cell's line on its cell: %5.2f:1", f.lineWidthInk);

  StatusBarWidget* status = window.statusBarWidget();
  const QImage shot = status->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const PixelWord face = WordOf(shot.pixel(0, 0));
  double best = 1.0;
  for (int y = 3; y < shot.height() - 3; ++y)
    for (int x = 3; x < 120; ++x)
      best = std::max(best, ContrastRatio(WordOf(shot.pixel(x, y)), face));
  f.statusText = best;
  qInfo("  status bar text on its pane: %5.2f:1", f.statusText);
  return f;
}

}  // namespace

class DarkThemeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

  void theArtworkAndTheStatusBarFollowTheDarkPalette() {
    const QPalette light = QApplication::palette();
    qInfo("Light Fusion palette:");
    {
      MainWindow window(ScreenMetrics{}, std::nullopt);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      const Figures f = Measure(window);
      QVERIFY(f.leastToolIcon >= kLeastContrast);
    }
    QApplication::setPalette(DarkFusionPalette());
    qInfo("Dark Fusion palette:");
    {
      MainWindow window(ScreenMetrics{}, std::nullopt);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      // The panes take the palette's face, not the classic grey.
      const QImage shot = window.statusBarWidget()->grab().toImage();
      QCOMPARE(QColor(shot.pixel(0, 0)), QColor(53, 53, 53));
      const Figures f = Measure(window);
      QVERIFY2(f.leastToolIcon >= kLeastContrast, qPrintable(QString::number(f.leastToolIcon)));
      QVERIFY2(f.leastPasteFrame >= kLeastContrast, qPrintable(QString::number(f.leastPasteFrame)));
      QVERIFY2(f.lineWidthInk >= kLeastContrast, qPrintable(QString::number(f.lineWidthInk)));
      QVERIFY2(f.statusText >= kLeastContrast, qPrintable(QString::number(f.statusText)));
    }
    QApplication::setPalette(light);
  }
};

QTEST_MAIN(DarkThemeTest)
#include "dark_theme_test.moc"
