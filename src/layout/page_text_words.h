// The words the settings file and korvel-export give the places of the page texts, in the order
// the program lists them: for the keys, the options, their messages and the bash completion.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/page_text.h"

std::string_view TitlePlaceWord(TitlePlace place);
std::optional<TitlePlace> TitlePlaceNamed(std::string_view word);  // any case, trimmed
std::vector<std::string> TitlePlaceWords();

std::string_view LyricPlaceWord(LyricPlace place);
std::optional<LyricPlace> LyricPlaceNamed(std::string_view word);
std::vector<std::string> LyricPlaceWords();

std::string_view PageNumberingWord(PageNumbering numbering);
std::optional<PageNumbering> PageNumberingNamed(std::string_view word);
std::vector<std::string> PageNumberingWords();
