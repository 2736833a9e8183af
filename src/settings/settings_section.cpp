// A section's keys in the classic profile functions' shapes and texts.
#include "settings/settings_section.h"

#include "platform/core/profile_text.h"
#include "settings/number_codec.h"

namespace {

// The classic reader's buffer: a longer text is cut to one character less.
constexpr int kBufferSize = 512;

}  // namespace

void SettingsSection::ReadInt(const std::string& key, std::int16_t* value,
                              std::int16_t defaultValue) const {
    const std::optional<std::string> text = FindValue(key);
    *value = text ? IntOfText(*text).value_or(defaultValue) : defaultValue;
}

// Read as the classic program did: the text, cut to its buffer, and its first number.
void SettingsSection::ReadLong(const std::string& key, std::int32_t* value,
                               std::int32_t defaultValue) const {
    std::string text;
    ReadString(key, text, kBufferSize, LongText(defaultValue));
    *value = LongOfText(text).value_or(defaultValue);
}

void SettingsSection::ReadString(const std::string& key, std::string& result, int size,
                                 const std::string& defaultText) const {
    result = ProfileStringOf(FindValue(key), defaultText, size);
}

bool SettingsSection::WriteInt(const std::string& key, std::int16_t value) const {
    return WriteString(key, IntText(value));
}

bool SettingsSection::WriteLong(const std::string& key, std::int32_t value) const {
    return WriteString(key, LongText(value));
}

bool SettingsSection::WriteString(const std::string& key, const std::string& text) const {
    return Write({{key, text}});
}

std::optional<std::string> SettingsSection::FindValue(const std::string& key) const {
    return Profile.FindValue(Section, key);
}

std::optional<std::string> SettingsSection::StoredText(const std::string& key) const {
    const std::optional<std::string> value = FindValue(key);
    if (!value) {
        return std::nullopt;
    }
    return ProfileStringOf(value, "", kBufferSize);
}

bool SettingsSection::Write(const std::vector<ProfileEntry>& entries) const {
    return Profile.Write(Section, entries);
}
