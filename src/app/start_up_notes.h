// The status line's words for what the program does not take as the settings file, a design
// file or the system gives it.
#pragma once

#include <string>

#include "layout/design.h"
#include "settings/settings_file.h"

// After ReadDesign: the stored values read as the nearest ones the dialogs take, and those of
// the classic keys that could not be read, each kind in one sentence naming its keys; empty
// when there are none.
std::string StoredValuesNote(const SettingsFile& settings);

// After ReadDesign of `settings` into `design`: what of the staff style, its spacing and the
// other stored values is drawn otherwise than stored, and the stored clefs left out for want of
// the music font, in sentences one after another; empty when all is as stored.
std::string StoredDesignNote(const SettingsFile& settings, const ManuscriptDesign& design);

// Adds the sentence `more` after those of `text`, a space between them; nothing when it is empty.
void AddSentence(std::string& text, const std::string& more);

// The system's paper named by a name that names none, and the paper used; empty otherwise.
std::string UnknownSystemPaperNote();
