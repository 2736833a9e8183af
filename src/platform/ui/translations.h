// The translators of a program with windows: its own texts and Qt's, in the user's language.
#pragma once

#include <QStringList>

// Where the program's translations are looked for: beside the program, where an installation
// beside it keeps its data, and the installed data folder.
QStringList TranslationFolders();

// Installs the program's translation for the user's interface language and Qt's own beside it;
// nothing for English or the C locale, whose texts are the source texts. Returns the language
// of the program's translation installed ("de"), or the empty text.
QString InstallTranslations();
