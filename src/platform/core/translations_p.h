// The translators of a program: its own texts and, for a program with windows, Qt's, in the
// user's language.
#pragma once

#include <QString>
#include <initializer_list>

// Installs the program's translation for the user's interface language, looked for beside the
// program and in its installed data folder, and Qt's own catalogues `qtCatalogues` ("qtbase")
// from Qt's folder; nothing for English or the C locale, whose texts are the source texts.
void InstallTranslations(std::initializer_list<const char*> qtCatalogues);

// The language of the program's own translation that InstallTranslations installed, as its file
// is named ("de" for korvel_de.qm); empty while the program speaks its English source texts. The
// help book is chosen by it, so that the help speaks as the window does.
const QString& ProgramLanguage();
