// Profile text: reading any bytes never fails, and setting a key changes that key's value only,
// keeping every other section, key, comment and byte of the file.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/profile_text.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Names a reader can find again: no blanks around them, a key that starts no comment or header.
bool Findable(std::string_view section, std::string_view key) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
    const auto trimmed = [&](std::string_view name) {
        return !name.empty() && !blank(name.front()) && !blank(name.back());
    };
    return trimmed(section) && trimmed(key) && key.front() != ';' && key.front() != '[';
}

// What a reader gives for `value` once it is stored.
std::string AsRead(std::string_view value) {
    return FindProfileValue("[s]\nk=" + std::string(value) + "\n", "s", "k").value();
}

std::string Name(FuzzedDataProvider& input) {
    static constexpr const char* kNames[] = {"Defaults", "defaults",     "Other",
                                             "Margins",  "NumberStaves", "A"};
    return input.ConsumeBool() ? kNames[input.ConsumeIntegralInRange<int>(0, 5)]
                               : input.ConsumeRandomLengthString(12);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = Name(input);
    const std::string key = Name(input);
    const std::string otherKey = Name(input);
    const std::string value = input.ConsumeRandomLengthString(40);
    const std::string before = input.ConsumeRemainingBytesAsString();

    const auto other = FindProfileValue(before, section, otherKey);
    FindProfileValue(before, key, section);
    if (!ProfileTextStorable(section, key, value)) {
        return 0;
    }
    std::string after = before;
    SetProfileValue(after, section, key, value);

    // One stretch of the old text, inside one line, gave way to the new text.
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    const std::string_view replaced =
        std::string_view(before).substr(prefix, before.size() - prefix - suffix);
    Check(replaced.find_first_of("\r\n") == std::string_view::npos);
    Check(after.size() - prefix - suffix <= value.size() + section.size() + key.size() + 11);

    if (Findable(section, key)) {
        Check(FindProfileValue(after, section, key) == AsRead(value));
    }
    // Every other key reads as before. (A key of the same name in another spelling is the same
    // key; one in a section of the same name is in the same section.)
    const bool sameKey =
        FindProfileValue("[" + section + "]\n" + key + "=1\n", section, otherKey).has_value();
    if (!sameKey) {
        Check(FindProfileValue(after, section, otherKey) == other);
    }
    return 0;
}
