// Letters made small, for the names and words the program reads whatever their case: ASCII
// letters only, whatever the locale (in a Turkish one "I" is not the capital of "i").
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// `c` in lower case when it is one of A to Z; every other byte as it is.
constexpr char AsciiLowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// `text` with each ASCII letter in lower case; other bytes, UTF-8 among them, as they are.
inline std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), AsciiLowerCase);
    return text;
}

// Whether `a` and `b` are the same name but for the case of their ASCII letters.
constexpr bool SameNameInAnyCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLowerCase(x) == AsciiLowerCase(y);
           });
}
