// The desktop's colour chooser offers an alpha channel, and colours cross it both ways with
// their alpha (the top byte of a ColorRef holds 255 minus it).

#include <QApplication>
#include <QColorDialog>
#include <QTest>

#include "core/alpha.h"
#include "ui/modal_script.h"
#include "ui/qt_platform.h"

namespace pict::ui {

class ColourChooserTest : public QObject {
  Q_OBJECT
 private slots:
  void offersAlphaAndReturnsTheColourWithIt() {
    QtPlatform platform;
    std::array<ColorRef, 16> custom{};
    bool alphaOffered = false;
    QColor opened;
    testing::ModalScript script({[&](QWidget* modal) {
      auto* chooser = qobject_cast<QColorDialog*>(modal);
      QVERIFY(chooser);
      alphaOffered = chooser->testOption(QColorDialog::ShowAlphaChannel);
      opened = chooser->currentColor();
      chooser->setCurrentColor(QColor(10, 20, 30, 100));
      chooser->accept();
    }});
    const std::optional<ColorRef> chosen =
        platform.chooseColor(WithAlpha(MakeColorRef(200, 100, 50), 128), custom);
    QVERIFY(script.done());
    QVERIFY(alphaOffered);
    QCOMPARE(opened, QColor(200, 100, 50, 128));
    QVERIFY(chosen.has_value());
    QCOMPARE(*chosen, WithAlpha(MakeColorRef(10, 20, 30), 100));
  }
};

}  // namespace pict::ui

QTEST_MAIN(pict::ui::ColourChooserTest)
#include "colour_chooser_test.moc"
