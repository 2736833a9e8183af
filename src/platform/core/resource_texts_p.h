// The texts of a program's resources that its user reads, and so that its translators translate.
#pragma once

#include <string_view>
#include <vector>

#include "resource.h"

// Every text of `resources` shown as it is written, once each, in the order they stand: the
// menus' texts, the dialogs' captions and the texts of their buttons and labels, and the string
// table. Not the texts of edits (a value), icons (a number) and frames, nor the program's name
// and its version line, which read the same in every language.
std::vector<std::string_view> TranslatableTexts(const ResourceSet& resources);
