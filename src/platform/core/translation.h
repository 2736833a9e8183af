// Texts in the user's language: each text the program shows is looked up, by its context and its
// English source, in the translations installed at start-up; without one it stays English.
#pragma once

#include <string>
#include <string_view>

// Marks `text` for the translators where it stands in a table; where it is shown it is passed to
// Translate with the same context.
#define TRANSLATABLE(context, text) text

// `text` in the user's language (UTF-8), or `text` itself when none is installed.
std::string Translate(const char* context, const char* text);

// The context the texts of the program's resources are translated in: its menus, dialog
// templates and string table.
inline constexpr char kResourceContext[] = "Resources";

// A text of the program's resources in the user's language.
std::string TranslateResource(std::string_view text);
