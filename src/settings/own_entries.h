// The entries of a section that lists one thing a key (a screen's calibration, a print queue's
// correction), read from the user's own file alone, never the system-wide one beneath it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/profile_text.h"
#include "settings/layered_profile.h"

// Each key of `section` once, in the file's order, its value as `read(key, value)` takes it;
// a value it makes nothing of is left out.
template <typename Entry, typename Read>
std::vector<Entry> OwnEntries(const LayeredProfile& profile, const char* section, Read read) {
    const std::string& text = profile.Contents().text;
    std::vector<Entry> entries;
    for (const std::string& key : ProfileKeys(text, section)) {
        const std::optional<std::string> value = FindProfileValue(text, section, key);
        if (std::optional<Entry> entry = value ? read(key, *value) : std::nullopt) {
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}
