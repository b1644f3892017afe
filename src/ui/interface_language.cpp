/*
 * Sets the core's language, then loads up to two Qt catalogues for it; English needs neither.
 */
#include "ui/interface_language.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace pict::ui {
namespace {

// As a child of `app` the translator lasts as long as that application object and goes with it,
// which is why main installs the language again for its second one.
void InstallCatalogue(QCoreApplication& app, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(&app);
  if (translator->load(name, folder))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;  // English, or Qt's catalogue is not installed: the source texts stay
}

}  // namespace

void InstallInterfaceLanguage(QCoreApplication& app, Language language) {
  SetLanguage(language);
  if (language == Language::English) return;
  const QString code = QString::fromLatin1(LanguageCode(language));
  InstallCatalogue(app, QStringLiteral("pictorine_") + code, QStringLiteral(":/i18n"));
  InstallCatalogue(app, QStringLiteral("qtbase_") + code,
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace pict::ui
