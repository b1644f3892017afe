// Every dialog in every language, laid out by the Qt dialog host: a translation that is longer
// than the English text must not run into the next control or out of its group box.

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "app/dialogs/animated_cursor_dialog.h"
#include "app/dialogs/animated_gif_dialog.h"
#include "app/dialogs/attributes_dialog.h"
#include "app/dialogs/color_adjustment_dialog.h"
#include "app/dialogs/file_count_dialog.h"
#include "app/dialogs/gif_dialog.h"
#include "app/dialogs/jpeg_dialog.h"
#include "app/dialogs/multiple_rotation_dialog.h"
#include "app/dialogs/resize_dialog.h"
#include "app/dialogs/rotate_dialog.h"
#include "support/scripted_platform.h"
#include "ui/dialog_host.h"

using namespace pict;
using namespace pict::ui;

namespace {

struct NoProcedure : DialogProcedure {
  void onInit(DialogContext&) override {}
  void onCommand(DialogContext&, int) override {}
};

// What a control shows: a label's or a button's text, else its class.
QString Named(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(w)) return group->title();
  return QString::fromLatin1(w->metaObject()->className());
}

// The controls that overlap one another or stick out of a group box they begin in.
QStringList Collisions(const QWidget& dialog) {
  QStringList found;
  const QList<QWidget*> children = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (const QWidget* a : children) {
    if (!dialog.rect().contains(a->geometry())) found << Named(a) + " leaves the dialog";
    for (const QWidget* b : children) {
      if (a == b || !a->geometry().intersects(b->geometry())) continue;
      if (qobject_cast<const QGroupBox*>(b)) {
        if (!qobject_cast<const QGroupBox*>(a) && !b->geometry().contains(a->geometry()))
          found << Named(a) + " leaves the group " + Named(b);
      } else if (!qobject_cast<const QGroupBox*>(a) && a < b) {
        found << Named(a) + " overlaps " + Named(b);
      }
    }
  }
  return found;
}

}  // namespace

class DialogLanguagesTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanupTestCase() { SetLanguage(Language::English); }

  void noTranslatedControlRunsIntoAnother() {
    QStringList problems;
    for (const Language language :
         {Language::English, Language::German, Language::French, Language::Spanish}) {
      SetLanguage(language);
      for (const DialogTemplate& t :
           {AnimatedCursorDialogTemplate(), AnimatedGifDialogTemplate(), AttributesDialogTemplate(),
            ColorAdjustmentTemplate(), FileCountDialogTemplate(), GifDialogTemplate(),
            JpegDialogTemplate(), MultipleRotationDialogTemplate(), ResizeDialogTemplate(),
            RotateDialogTemplate()}) {
        NoProcedure procedure;
        testing::ScriptedPlatform platform;
        DialogHost host(t, procedure, platform, nullptr);
        for (const QString& p : Collisions(host))
          problems << QString::fromLatin1(LanguageCode(language)) + " " +
                          QString::fromStdString(t.name) + ": " + p;
      }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(DialogLanguagesTest)
#include "dialog_languages_test.moc"
