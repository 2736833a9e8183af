// A design's staff style: the staves of one system, top to bottom, how far apart they are, the
// bars ruled across it and how its staves are joined. The classic style is one five-line stave
// with no bars.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "units/distance.h"

// One stave of a system: 1 to 9 lines, perhaps a tablature stave (marked "TAB").
struct StaveKind {
    std::int16_t Lines = 5;
    bool Tablature = false;

    bool operator==(const StaveKind&) const = default;
};

enum class SystemJoin : std::int16_t { None, Line, Brace, Bracket };

inline constexpr int kMostStavesInSystem = 4;
inline constexpr int kMostLinesInStave = 9;
inline constexpr std::int16_t kMostBars = 64;

struct StaffStyle {
    // The staves of the system, top to bottom; StaveCount of them are used (1 to 4).
    std::array<StaveKind, kMostStavesInSystem> Staves{};
    std::int16_t StaveCount = 1;
    // Between the staves of one system, measured as the design's space between staves is (from
    // top line to top line, or from bottom line to top line).
    Distance SystemSpace = 10000;
    // Bars ruled across each system; 0 for none.
    std::int16_t Bars = 0;
    SystemJoin Join = SystemJoin::None;

    bool operator==(const StaffStyle&) const = default;
};

// The system as text, as the settings file and korvel-export write it: each stave's line count,
// "t" after a tablature stave, joined by "+": "5", "5+5", "5+6t".
std::string FormatSystem(const StaffStyle& style);
// Reads `text` into the staves of `style` (the rest stays); false, leaving `style` as it was,
// unless it holds 1 to 4 staves of 1 to 9 lines. Blanks around the parts are allowed.
bool ParseSystem(StaffStyle& style, std::string_view text);

// The join's word in the settings file and korvel-export: "none", "line", "brace", "bracket".
std::string_view JoinWord(SystemJoin join);
std::optional<SystemJoin> JoinNamed(std::string_view word);

// The presets a musician chooses from, in the order the Staff Style dialog lists them.
struct StaffPreset {
    std::string_view name;     // as the dialog lists it, in English: "Piano"
    std::string_view keyword;  // as korvel-export takes it: "piano"
    StaffStyle style;
};
// Every preset but Custom, which is whatever the user sets.
std::span<const StaffPreset> StaffPresets();
// The preset `style` is, if any.
const StaffPreset* PresetOf(const StaffStyle& style);
