#include "layout/staff_style.h"

#include <array>
#include <charconv>

#include "platform/core/translation.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// One part of the system's text, "5" or "6t"; nothing unless it is 1 to 9 lines.
std::optional<StaveKind> StaveOf(std::string_view part) {
    part = Trimmed(part);
    StaveKind stave;
    if (!part.empty() && (part.back() == 't' || part.back() == 'T')) {
        stave.Tablature = true;
        part.remove_suffix(1);
    }
    int lines = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), lines);
    if (part.empty() || error != std::errc{} || end != part.data() + part.size())
        return std::nullopt;
    if (lines < 1 || lines > kMostLinesInStave)
        return std::nullopt;
    stave.Lines = static_cast<std::int16_t>(lines);
    return stave;
}

constexpr StaveKind kFive{5, false};

constexpr StaffStyle Style(std::initializer_list<StaveKind> staves, Distance space,
                           SystemJoin join) {
    StaffStyle style;
    style.StaveCount = 0;
    for (const StaveKind& stave : staves)
        style.Staves[style.StaveCount++] = stave;
    style.SystemSpace = space;
    style.Join = join;
    return style;
}

// Spaces inside a system are from top line to top line, as a new design measures. A grand staff
// and a choir system leave about one and a half staff heights between their staves (12 mm at the
// 2 mm line spacing), room for notes between them; a tablature stave sits as close under its staff.
constexpr Distance kGrandStaffSpace = 20000;

const std::array<StaffPreset, 8> kPresets{{
    {TRANSLATABLE("StaffStyle", "Single staff"), "single", Style({kFive}, 10000, SystemJoin::None)},
    {TRANSLATABLE("StaffStyle", "Piano"), "piano",
     Style({kFive, kFive}, kGrandStaffSpace, SystemJoin::Brace)},
    {TRANSLATABLE("StaffStyle", "Organ (three staves)"), "organ",
     Style({kFive, kFive, kFive}, kGrandStaffSpace, SystemJoin::Brace)},
    {TRANSLATABLE("StaffStyle", "Notation and tablature"), "notation-tab",
     Style({kFive, {6, true}}, kGrandStaffSpace, SystemJoin::Line)},
    {TRANSLATABLE("StaffStyle", "Guitar tablature"), "guitar-tab",
     Style({{6, true}}, 10000, SystemJoin::None)},
    {TRANSLATABLE("StaffStyle", "Bass tablature"), "bass-tab",
     Style({{4, true}}, 10000, SystemJoin::None)},
    {TRANSLATABLE("StaffStyle", "Choir (four staves)"), "choir",
     Style({kFive, kFive, kFive, kFive}, kGrandStaffSpace, SystemJoin::Bracket)},
    {TRANSLATABLE("StaffStyle", "Percussion"), "percussion",
     Style({{1, false}}, 10000, SystemJoin::None)},
}};

constexpr std::array<std::string_view, 4> kJoinWords{"none", "line", "brace", "bracket"};

}  // namespace

std::string FormatSystem(const StaffStyle& style) {
    std::string text;
    for (int i = 0; i < style.StaveCount; ++i) {
        if (i > 0)
            text += '+';
        text += std::to_string(style.Staves[i].Lines);
        if (style.Staves[i].Tablature)
            text += 't';
    }
    return text;
}

bool ParseSystem(StaffStyle& style, std::string_view text) {
    std::array<StaveKind, kMostStavesInSystem> staves{};
    int count = 0;
    while (true) {
        const auto plus = text.find('+');
        if (count == kMostStavesInSystem)
            return false;
        const auto stave = StaveOf(text.substr(0, plus));
        if (!stave)
            return false;
        staves[count++] = *stave;
        if (plus == std::string_view::npos)
            break;
        text.remove_prefix(plus + 1);
    }
    style.Staves = staves;
    style.StaveCount = static_cast<std::int16_t>(count);
    return true;
}

std::string_view JoinWord(SystemJoin join) {
    return kJoinWords.at(static_cast<std::size_t>(join));
}

std::optional<SystemJoin> JoinNamed(std::string_view word) {
    word = Trimmed(word);
    for (std::size_t i = 0; i < kJoinWords.size(); ++i)
        if (word == kJoinWords[i])
            return static_cast<SystemJoin>(i);
    return std::nullopt;
}

std::span<const StaffPreset> StaffPresets() {
    return kPresets;
}

const StaffPreset* PresetOf(const StaffStyle& style) {
    for (const StaffPreset& preset : kPresets)
        if (preset.style == style)
            return &preset;
    return nullptr;
}
