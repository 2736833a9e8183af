// Writing the design and the default unit into section "Defaults".
#include "settings/defaults_section.h"

#include <algorithm>
#include <string_view>

#include "platform/core/locale_measurement.h"
#include "settings/design_keys.h"
#include "settings/number_codec.h"

bool DesignReading::StyleUnreadable() const {
    return !unreadableStyleKeys.empty() && unreadableStyleKeys.front() == kSystemKey;
}

DefaultsSection::DefaultsSection(const LayeredProfile& profile, const char* section)
    : Profile(profile),
      Section(profile, section),
      KeepsUnit(std::string_view(section) == kDefaultsSection) {}

// The six keys in the order they have always been written, set in one replacement of the file,
// so a save is never half done. The staff style's first four keys follow them unless the style
// is the classic one and the file holds none of them: a classic design's file stays as it always
// was. The keys added later are each left out at its default unless the file holds it, so that a
// file of the first four is saved as it always was too.
bool DefaultsSection::WriteDesign(const ManuscriptDesign& design) const {
    std::vector<ProfileEntry> entries{{kMarginsKey, MarginsText(design)},
                                      {kNumberStavesKey, IntText(design.NumberStaves)},
                                      {kBetweenLinesKey, LongText(design.BetweenLines)},
                                      {kBetweenStavesKey, LongText(design.BetweenStaves)},
                                      {kLineWidthKey, LongText(design.LineWidth)},
                                      {kAddStaffWidthKey, IntText(design.AddStaffWidth)}};
    const StaffStyle& style = design.Style;
    const StaffStyle classic;
    const std::vector<ProfileEntry> firstStyleKeys{
        {kSystemKey, FormatSystem(style)},
        {kSystemSpaceKey, LongText(style.SystemSpace)},
        {kBarsKey, IntText(style.Bars)},
        {kSystemJoinKey, std::string(JoinWord(style.Join))}};
    const bool fileHasStyle =
        std::any_of(firstStyleKeys.begin(), firstStyleKeys.end(),
                    [this](const auto& entry) { return Section.FindValue(entry.key).has_value(); });
    if (style != classic || fileHasStyle) {
        entries.insert(entries.end(), firstStyleKeys.begin(), firstStyleKeys.end());
    }
    const LaterKey laterKeys[] = {
        {{kTabSpacingKey, FormatTabSpacing(style.TabSpacing)},
         style.TabSpacing == classic.TabSpacing},
        {{kBarLinesKey, std::string(BarLineWord(style.BarLines))},
         style.BarLines == classic.BarLines},
        {{kBarLineWidthKey, LongText(style.BarLineWidth)},
         style.BarLineWidth == classic.BarLineWidth},
        {{kBraceKey, FormatBraceStaves(style)},
         style.BraceFirst == classic.BraceFirst && style.BraceLast == classic.BraceLast},
        {{kClefsKey, FormatClefs(style)}, !HasClefs(style)},
        {{kClefsOnKey, std::string(ClefsOnWord(style.ClefsFirstOnly))},
         style.ClefsFirstOnly == classic.ClefsFirstOnly},
        {{kStaffColourKey, FormatInkColour(design.StaffColour)},
         design.StaffColour == kDefaultDesign.StaffColour},
        {{kMarkColourKey, FormatInkColour(design.MarkColour)},
         design.MarkColour == kDefaultDesign.MarkColour},
    };
    AddSetOrHeld(laterKeys, entries);
    AddPageTextEntries(design.Text, entries);
    KeepTextNotTaken(design, entries);
    const UnitCode unit = DefaultUnit();
    if (KeepsUnit && Profile.Contents().state == ProfileFileState::Missing &&
        unit != kDefaultUnit && !Section.FindValue(kUnitsKey)) {
        entries.push_back({kUnitsKey, IntText(unit)});
    }
    return Section.Write(entries);
}

void DefaultsSection::AddSetOrHeld(std::span<const LaterKey> keys,
                                   std::vector<ProfileEntry>& entries) const {
    for (const auto& [entry, isDefault] : keys) {
        if (!isDefault || Section.FindValue(entry.key)) {
            entries.push_back(entry);
        }
    }
}

// A key left out of the write keeps its line as it is, byte for byte: so it is for each key not
// taken as written whose part of the design is still the one the file reads as now.
void DefaultsSection::KeepTextNotTaken(const ManuscriptDesign& design,
                                       std::vector<ProfileEntry>& entries) const {
    ManuscriptDesign asRead;
    const DesignReading reading = ReadDesign(asRead);
    const bool styleUnread = reading.StyleUnreadable();
    const auto kept = [&](const std::string& key) {
        // The style's keys were not read past the system: none is written over the file's.
        if (styleUnread && IsStyleKey(key)) {
            return design.Style == asRead.Style;
        }
        if (!Section.FindValue(key)) {
            return false;
        }
        const bool notTaken =
            std::any_of(reading.notes.begin(), reading.notes.end(),
                        [&key](const StoredValueNote& note) { return note.key == key; });
        return notTaken && SameStoredPart(key, design, asRead);
    };
    std::erase_if(entries, [&](const ProfileEntry& entry) { return kept(entry.key); });
}

UnitCode DefaultsSection::ReadUnits() const {
    UnitCode unit = kDefaultUnit;
    Section.ReadInt(kUnitsKey, &unit, DefaultUnit());
    return unit;
}

bool DefaultsSection::WriteUnits(UnitCode unit) const {
    return Section.WriteInt(kUnitsKey, unit);
}

UnitCode DefaultsSection::DefaultUnit() const {
    if (Profile.Contents().state != ProfileFileState::Missing) {
        return kDefaultUnit;
    }
    return LocaleMeasuresInInches() ? kInchUnit : kMillimetreUnit;
}
