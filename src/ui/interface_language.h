#pragma once
// The interface's language, chosen once at start-up from the user's locale.

#include <QCoreApplication>

#include "core/translation.h"

namespace pict::ui {

// Makes `language` the core's language and installs into `app` our catalogue for the Qt-side
// texts and Qt's own for its standard dialogs and buttons, where the system has it.
void InstallInterfaceLanguage(QCoreApplication& app, Language language);

}  // namespace pict::ui
