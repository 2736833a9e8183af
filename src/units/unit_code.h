// The units lengths are shown in: their codes, as the settings file keeps them, their words, and
// their size in micrometres.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The unit lengths are shown in: 0 millimetres, 1 centimetres, 2 inches; any other acts as 0.
using UnitCode = std::int16_t;

inline constexpr UnitCode kMillimetreUnit = 0;
inline constexpr UnitCode kCentimetreUnit = 1;
inline constexpr UnitCode kInchUnit = 2;

// "mm", "cm" or "in"; "mm" for every code other than those of centimetres and inches.
constexpr std::string_view UnitWord(UnitCode unit) {
    return unit == kCentimetreUnit ? "cm" : unit == kInchUnit ? "in" : "mm";
}

// The unit whose word is `word`, compared exactly ("IN" names none); nothing for another word.
constexpr std::optional<UnitCode> UnitOfWord(std::string_view word) {
    for (const UnitCode unit : {kMillimetreUnit, kCentimetreUnit, kInchUnit}) {
        if (word == UnitWord(unit)) {
            return unit;
        }
    }
    return std::nullopt;
}

// Micrometres in one unit: 1000, 10000 or 25400; those of a millimetre for any other code.
constexpr std::int64_t MicrometresPer(UnitCode unit) {
    return unit == kCentimetreUnit ? 10000 : unit == kInchUnit ? 25400 : 1000;
}
