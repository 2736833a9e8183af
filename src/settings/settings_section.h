// One section of the settings file, read and written key by key as the classic profile
// functions do; the section is named once, when the view is made.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/profile.h"
#include "settings/layered_profile.h"

class SettingsSection {
  public:
    // A view of `section` in `profile`, which must outlive it.
    SettingsSection(const LayeredProfile& profile, std::string section)
        : Profile(profile), Section(std::move(section)) {}

    void ReadInt(const std::string& key, std::int16_t* value, std::int16_t defaultValue) const;
    void ReadLong(const std::string& key, std::int32_t* value, std::int32_t defaultValue) const;
    // The key's text, cut to `size` - 1 characters, or `defaultText`.
    void ReadString(const std::string& key, std::string& result, int size,
                    const std::string& defaultText) const;
    bool WriteInt(const std::string& key, std::int16_t value) const;
    bool WriteLong(const std::string& key, std::int32_t value) const;
    bool WriteString(const std::string& key, const std::string& text) const;

    // The key's value, the user's file's over the system-wide one's, as the file holds it.
    std::optional<std::string> FindValue(const std::string& key) const;
    // The key's text as stored (quotes taken off, cut as a classic read cuts it), or nothing
    // when no file holds the key.
    std::optional<std::string> StoredText(const std::string& key) const;
    // Sets the keys in one replacement of the file, so that they are never half written.
    bool Write(const std::vector<ProfileEntry>& entries) const;

  private:
    const LayeredProfile& Profile;
    std::string Section;
};
