// The translators of a program with windows: its own texts and Qt's, in the user's language.
#pragma once

// Installs the program's translation for the user's interface language, looked for beside the
// program and in its installed data folder, and Qt's own beside it; nothing for English or the C
// locale, whose texts are the source texts.
void InstallTranslations();
