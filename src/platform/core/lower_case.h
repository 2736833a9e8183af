// Letters made small, for the names and words the program reads whatever their case.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

// `text` with each letter in lower case; other bytes, UTF-8 among them, as they are.
inline std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
