// The text box's text drawn into pixels that have alpha, or in a colour that has: the glyphs
// replace the pixels they cover, alpha included, their anti-aliased edges weigh the colour and
// the pixel under it by coverage, and the pixels between the glyphs keep what they hold.

#include <QTest>

#include "core/alpha.h"
#include "ui/qt_platform.h"

namespace pict::ui {

class TextAlphaTest : public QObject {
  Q_OBJECT
 private slots:
  void glyphsReplaceThePixelsTheyCoverAlphaIncluded_data() {
    QTest::addColumn<PixelWord>("under");
    QTest::addColumn<PixelWord>("colour");
    // What every edge pixel's colour bytes hold, under a mask: an edge fades without darkening.
    QTest::addColumn<PixelWord>("edgeMask");
    QTest::addColumn<PixelWord>("edgeColour");
    QTest::newRow("transparent text on white")
        << PixelWord{0x00FFFFFF} << kTransparentPixel << PixelWord{0xFFFFFF} << PixelWord{0xFFFFFF};
    QTest::newRow("black text on transparent")
        << kTransparentPixel << PixelWord{0x00000000} << PixelWord{0xFFFFFF} << PixelWord{0};
    QTest::newRow("half transparent red on white")
        << PixelWord{0x00FFFFFF} << MakePixelWithAlpha(255, 0, 0, 128) << PixelWord{0xFF0000}
        << PixelWord{0xFF0000};
  }

  void glyphsReplaceThePixelsTheyCoverAlphaIncluded() {
    QFETCH(PixelWord, under);
    QFETCH(PixelWord, colour);
    QFETCH(PixelWord, edgeMask);
    QFETCH(PixelWord, edgeColour);
    QtPlatform platform;
    Bitmap32 surface(120, 80, under);
    const PixelRect box{10, 10, 110, 70};
    platform.drawText(surface, box, "MW", TextFont{"Sans Serif", 36, true, false}, colour);

    const uint32_t low = std::min(AlphaOf(under), AlphaOf(colour));
    const uint32_t high = std::max(AlphaOf(under), AlphaOf(colour));
    int covered = 0, edges = 0, between = 0;
    for (int32_t y = 0; y < surface.height; ++y) {
      for (int32_t x = 0; x < surface.width; ++x) {
        const PixelWord p = surface.at(x, y);
        const bool inBox = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
        if (!inBox || p == under) {
          QCOMPARE(p, under);
          between += inBox;
        } else if (p == colour) {
          ++covered;
        } else {
          ++edges;
          QVERIFY2(AlphaOf(p) >= low && AlphaOf(p) <= high, qPrintable(QString::number(p, 16)));
          QCOMPARE(p & edgeMask, edgeColour);
        }
      }
    }
    QVERIFY(covered > 100);
    QVERIFY(edges > 10);
    QVERIFY(between > 1000);
  }
};

}  // namespace pict::ui

QTEST_MAIN(pict::ui::TextAlphaTest)
#include "text_alpha_test.moc"
