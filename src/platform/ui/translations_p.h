// The translators of a program with windows: its own texts and Qt's, in the user's language.
#pragma once

#include <QString>

// Installs the program's translation for the user's interface language, looked for beside the
// program and in its installed data folder, and Qt's own beside it; nothing for English or the C
// locale, whose texts are the source texts.
void InstallTranslations();

// The language of the program's own translation that InstallTranslations installed, as its file
// is named ("de" for korvel_de.qm); empty while the program speaks its English source texts. The
// help book is chosen by it, so that the help speaks as the window does.
const QString& ProgramLanguage();
