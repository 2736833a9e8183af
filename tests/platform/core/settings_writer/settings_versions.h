// The versions of the settings file that the settings writer writes, and how a test tells one.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/profile.h"

inline constexpr char kVersionSection[] = "Defaults";
// Long enough that a partial file cannot pass for a whole one by chance.
inline const std::string kVersionPadding(16384, 'x');

inline std::vector<ProfileEntry> VersionEntries(long version) {
    return {{"Version", std::to_string(version)},
            {"Padding", kVersionPadding},
            {"End", std::to_string(version)}};
}

// The text of version `version`, written over "[Defaults]\nVersion=old\n".
inline std::string VersionText(long version) {
    const std::string number = std::to_string(version);
    return "[Defaults]\nVersion=" + number + "\nPadding=" + kVersionPadding + "\nEnd=" + number +
           "\n";
}

// Which whole version `text` is, if it is one.
inline std::optional<long> WholeVersion(const std::string& text) {
    const std::string prefix = "[Defaults]\nVersion=";
    if (!text.starts_with(prefix)) {
        return std::nullopt;
    }
    const long version = std::strtol(text.c_str() + prefix.size(), nullptr, 10);
    if (version < 0 || text != VersionText(version)) {
        return std::nullopt;
    }
    return version;
}
