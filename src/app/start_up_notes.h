// The status line's words at start-up for what the program does not take as the settings file
// or the system gives it, beyond the staff style's own notes in the main window.
#pragma once

#include <string>

#include "settings/settings_file.h"

// After ReadDesign: the stored values read as the nearest ones the dialogs take, and those of
// the classic keys that could not be read, each kind in one sentence naming its keys; empty
// when there are none.
std::string StoredValuesNote(const SettingsFile& settings);

// The system's paper named by a name that names none, and the paper used; empty otherwise.
std::string UnknownSystemPaperNote();
