// What korvel-export says of a settings file read otherwise than written: one line for each
// value not taken as stored, without the program's name.
#pragma once

#include <string>
#include <vector>

#include "settings/settings_file.h"

// After ReadDesign: a line for each key read otherwise than stored, in the order read, and one
// for spacing moved apart.
std::vector<std::string> StoredValueNotes(const SettingsFile& settings);
