// The keys of the design in section "Defaults", named once for its reading and its writing, and
// the part of the design each one holds.
#pragma once

#include <cstdint>
#include <string>

#include "layout/design.h"
#include "units/unit_code.h"

inline constexpr char kDefaultsSection[] = "Defaults";
inline constexpr char kUnitsKey[] = "Units";
// The classic keys of the design, in the order they are written.
inline constexpr char kMarginsKey[] = "Margins";
inline constexpr char kNumberStavesKey[] = "NumberStaves";
inline constexpr char kBetweenLinesKey[] = "BetweenLines";
inline constexpr char kBetweenStavesKey[] = "BetweenStaves";
inline constexpr char kLineWidthKey[] = "LineWidth";
inline constexpr char kAddStaffWidthKey[] = "AddStaffWidth";
// The staff style's keys, in the order they are written.
inline constexpr char kSystemKey[] = "System";
inline constexpr char kSystemSpaceKey[] = "SystemSpace";
inline constexpr char kBarsKey[] = "Bars";
inline constexpr char kSystemJoinKey[] = "SystemJoin";
inline constexpr char kTabSpacingKey[] = "TabSpacing";
inline constexpr char kBarLinesKey[] = "BarLines";
inline constexpr char kBarLineWidthKey[] = "BarLineWidth";
inline constexpr char kBraceKey[] = "Brace";
inline constexpr char kClefsKey[] = "Clefs";
inline constexpr char kClefsOnKey[] = "ClefsOn";
// The page's furniture, each key written only when its part is set.
inline constexpr char kStaffColourKey[] = "StaffColour";
inline constexpr char kMarkColourKey[] = "MarkColour";
// The page texts' keys, in the order they are written.
inline constexpr char kTitleLineKey[] = "TitleLine";
inline constexpr char kTitleTextKey[] = "TitleText";
inline constexpr char kNameDateKey[] = "NameDateLines";
inline constexpr char kLyricLinesKey[] = "LyricLines";
inline constexpr char kLyricDistanceKey[] = "LyricDistance";
inline constexpr char kFooterTextKey[] = "FooterText";
inline constexpr char kPageNumbersKey[] = "PageNumbers";

// A key the file lacks, or cannot be read, takes the value the design has when nobody changed it.
inline const ManuscriptDesign kDefaultDesign{};
inline constexpr UnitCode kDefaultUnit = kMillimetreUnit;

// The four margins as "%lu %lu %lu %lu" writes them: the unsigned patterns of their 32 bits.
std::string MarginsText(const ManuscriptDesign& design);
// Whether `key` is one of the staff style's.
bool IsStyleKey(const std::string& key);
// Whether the part of the design `key` holds is the same in both; true for a key of no part.
bool SameStoredPart(const std::string& key, const ManuscriptDesign& design,
                    const ManuscriptDesign& asRead);
