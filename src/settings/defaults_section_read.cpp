// Reading the design from section "Defaults": each key in the text the file has always had, and
// each value not taken as written noted.
#include "settings/defaults_section.h"

#include <algorithm>
#include <optional>
#include <string>

#include "layout/stave_geometry.h"
#include "layout/staves_count.h"
#include "platform/core/lower_case.h"
#include "platform/core/number_at_start.h"
#include "settings/design_keys.h"
#include "settings/number_codec.h"

namespace {

using Note = StoredValueNote;

// Far beyond every count's range, so that a longer number reads as the range's nearer end.
constexpr std::uint64_t kCountCap = 1'000'000;

}  // namespace

DesignReading DefaultsSection::ReadDesign(ManuscriptDesign& design) const {
    DesignReading reading;
    const auto note = [&reading](std::string key, Note::Kind kind, std::string stored,
                                 std::string used) {
        reading.notes.push_back({std::move(key), kind, std::move(stored), std::move(used)});
    };

    const std::optional<std::string> margins = Section.StoredText(kMarginsKey);
    const std::string marginsText = margins.value_or(MarginsText(kDefaultDesign));
    // Read in the order they are written; the scan stops at the first text that is not a
    // readable number, and the margins from there on keep their default.
    Distance ManuscriptDesign::*const fields[] = {
        &ManuscriptDesign::MarginLeft, &ManuscriptDesign::MarginRight, &ManuscriptDesign::MarginTop,
        &ManuscriptDesign::MarginBottom};
    bool scanning = true;
    std::size_t position = 0;
    for (Distance ManuscriptDesign::*field : fields) {
        std::optional<std::int32_t> value;
        if (scanning) {
            if (const std::optional<NumberAtStart> number = ScanNumber(marginsText, position)) {
                value = AsUnsignedLongPattern(*number);
            }
            scanning = value.has_value();
        }
        design.*field = value.value_or(kDefaultDesign.*field);
    }
    if (!scanning) {
        note(kMarginsKey, Note::Kind::Unreadable, marginsText, MarginsText(design));
    }
    // No length field of the dialogs takes a minus sign: the nearest length they take is 0.
    bool negativeMargin = false;
    for (Distance ManuscriptDesign::*field : fields) {
        negativeMargin = negativeMargin || design.*field < 0;
        design.*field = std::max<Distance>(design.*field, 0);
    }
    if (negativeMargin) {
        note(kMarginsKey, Note::Kind::OutOfRange, marginsText, MarginsText(design));
    }

    // A count as its field takes it: a number of any size is read as the nearer end of the
    // field's range, never wrapped round 16 bits.
    const auto readCount = [&](const char* key, std::int16_t& field, std::int16_t defaultValue,
                               long lowest, long highest) {
        field = defaultValue;
        const std::optional<std::string> text = Section.StoredText(key);
        if (!text) {
            return;
        }
        const NumberAtStart number = ReadNumberAtStart(*text, {.cap = kCountCap});
        if (number.digits == 0) {
            note(key, Note::Kind::Unreadable, *text, IntText(field));
            return;
        }
        field =
            static_cast<std::int16_t>(std::clamp<std::int64_t>(number.Value(), lowest, highest));
        if (field != number.Value()) {
            note(key, Note::Kind::OutOfRange, *text, IntText(field));
        }
    };
    const auto readLength = [&](const char* key, Distance& field, Distance defaultValue) {
        field = defaultValue;
        const std::optional<std::string> text = Section.StoredText(key);
        if (!text) {
            return;
        }
        const std::optional<std::int32_t> value = LongOfText(*text);
        if (!value) {
            note(key, Note::Kind::Unreadable, *text, LongText(field));
            return;
        }
        field = std::max<Distance>(*value, 0);
        if (field != *value) {
            note(key, Note::Kind::OutOfRange, *text, LongText(field));
        }
    };

    readCount(kNumberStavesKey, design.NumberStaves, kDefaultDesign.NumberStaves, kFewestStaves,
              kMostStavesInField);
    readLength(kBetweenLinesKey, design.BetweenLines, kDefaultDesign.BetweenLines);
    readLength(kBetweenStavesKey, design.BetweenStaves, kDefaultDesign.BetweenStaves);
    readLength(kLineWidthKey, design.LineWidth, kDefaultDesign.LineWidth);
    std::int16_t addStaffWidth = kDefaultDesign.AddStaffWidth;
    if (const std::optional<std::string> text = Section.StoredText(kAddStaffWidthKey)) {
        const std::optional<std::int16_t> value = IntOfText(*text);
        if (!value) {
            note(kAddStaffWidthKey, Note::Kind::Unreadable, *text, IntText(addStaffWidth));
        }
        addStaffWidth = value.value_or(addStaffWidth);
    }
    design.AddStaffWidth = addStaffWidth != 0 ? 1 : 0;

    // A colour that cannot be read draws its part black, as a file without it does.
    const auto readColour = [&](const char* key, InkColour& field) {
        field = kBlackInk;
        const std::optional<std::string> text = Section.StoredText(key);
        if (!text) {
            return;
        }
        const std::optional<InkColour> colour = ParseInkColour(*text);
        if (!colour) {
            note(key, Note::Kind::Unreadable, *text, FormatInkColour(field));
        }
        field = colour.value_or(field);
    };
    readColour(kStaffColourKey, design.StaffColour);
    readColour(kMarkColourKey, design.MarkColour);

    ReadPageText(design.Text, reading);
    // The style: its unreadable keys are noted as they are read, then its counts and lengths.
    ReadStyle(design.Style, reading);
    if (reading.StyleUnreadable()) {
        return reading;
    }
    const ManuscriptDesign stored = design;
    MakeSpacingSound(design);
    if (design.Style.SystemSpace != stored.Style.SystemSpace) {
        note(kSystemSpaceKey, Note::Kind::SpacingCorrected,
             Section.StoredText(kSystemSpaceKey).value_or(""), LongText(design.Style.SystemSpace));
    }
    if (design.BetweenStaves != stored.BetweenStaves) {
        note(kBetweenStavesKey, Note::Kind::SpacingCorrected,
             Section.StoredText(kBetweenStavesKey).value_or(""), LongText(design.BetweenStaves));
    }
    return reading;
}

// Keys that files of the classic style lack: each one missing or unreadable keeps the classic
// value, so such a file gives the classic pages. A system that cannot be read makes the whole
// style the classic one: the join, bars and spaces stored for other staves would not fit it.
void DefaultsSection::ReadStyle(StaffStyle& style, DesignReading& reading) const {
    const StaffStyle classic;
    style = classic;
    // `read` puts the key's text into its field, or returns false leaving the field as it was;
    // `used` is the field's text as the file would hold it.
    const auto readKey = [this, &reading](const char* key, const auto& read, const auto& used) {
        const std::optional<std::string> text = Section.StoredText(key);
        const bool readable = !text || read(*text);
        if (!readable) {
            reading.unreadableStyleKeys.emplace_back(key);
            reading.notes.push_back({key, Note::Kind::Unreadable, *text, used()});
        }
        return readable;
    };
    const auto readLong = [](Distance& field) {
        return [&field](const std::string& text) {
            const std::optional<std::int32_t> value = LongOfText(text);
            field = value.value_or(field);
            return value.has_value();
        };
    };
    // Words are read in any case, folding ASCII letters only.
    const auto readWord = [](auto& field, const auto& named) {
        return [&field, &named](const std::string& text) {
            const auto value = named(LowerCase(text));
            field = value.value_or(field);
            return value.has_value();
        };
    };

    StaffStyle stored = classic;
    if (!readKey(
            kSystemKey, [&](const std::string& text) { return ParseSystem(stored, text); },
            [&] { return FormatSystem(classic); })) {
        return;
    }
    readKey(kSystemSpaceKey, readLong(stored.SystemSpace),
            [&] { return LongText(stored.SystemSpace); });
    readKey(
        kBarsKey,
        [&](const std::string& text) {
            const NumberAtStart bars = ReadNumberAtStart(text, {.cap = kCountCap});
            if (bars.digits == 0) {
                return false;
            }
            stored.Bars =
                static_cast<std::int16_t>(std::clamp<std::int64_t>(bars.Value(), 0, kMostBars));
            if (stored.Bars != bars.Value()) {
                reading.notes.push_back(
                    {kBarsKey, Note::Kind::OutOfRange, text, IntText(stored.Bars)});
            }
            return true;
        },
        [&] { return IntText(stored.Bars); });
    readKey(kSystemJoinKey, readWord(stored.Join, JoinNamed),
            [&] { return std::string(JoinWord(stored.Join)); });
    readKey(
        kTabSpacingKey,
        [&](const std::string& text) { return ParseTabSpacing(text, stored.TabSpacing); },
        [&] { return FormatTabSpacing(stored.TabSpacing); });
    readKey(kBarLinesKey, readWord(stored.BarLines, BarLineNamed),
            [&] { return std::string(BarLineWord(stored.BarLines)); });
    readKey(kBarLineWidthKey, readLong(stored.BarLineWidth),
            [&] { return LongText(stored.BarLineWidth); });
    readKey(
        kBraceKey, [&](const std::string& text) { return ParseBraceStaves(stored, text); },
        [&] { return FormatBraceStaves(stored); });
    // Groups of the system's own are drawn with their braces and brackets under a system line.
    if (!JoinFitsGroups(stored)) {
        reading.notes.push_back({kSystemJoinKey, Note::Kind::OutOfRange,
                                 Section.StoredText(kSystemJoinKey).value_or(""),
                                 std::string(JoinWord(SystemJoin::Line))});
        stored.Join = SystemJoin::Line;
    }
    readKey(
        kClefsKey, [&](const std::string& text) { return ParseClefs(stored, LowerCase(text)); },
        [&] { return FormatClefs(stored); });
    readKey(kClefsOnKey, readWord(stored.ClefsFirstOnly, ClefsOnNamed),
            [&] { return std::string(ClefsOnWord(stored.ClefsFirstOnly)); });
    // A clef its stave cannot carry (on tablature, or other than percussion on fewer than five
    // lines) is left out, as the Staff Style dialog would refuse it.
    if (FirstRefusedClef(stored) >= 0) {
        const std::string storedText = Section.StoredText(kClefsKey).value_or("");
        for (int stave = 0; stave < stored.StaveCount; ++stave) {
            if (StaveClefFit(stored.Staves[stave]) != ClefFit::Fits) {
                stored.Staves[stave].StartClef = Clef::None;
            }
        }
        reading.notes.push_back(
            {kClefsKey, Note::Kind::OutOfRange, storedText,
             HasClefs(stored) ? FormatClefs(stored) : std::string(ClefWord(Clef::None))});
    }
    // The length field of the dialog takes no minus sign: the nearest length it takes is 0.
    if (stored.SystemSpace < 0) {
        reading.notes.push_back({kSystemSpaceKey, Note::Kind::OutOfRange,
                                 *Section.StoredText(kSystemSpaceKey), LongText(0)});
        stored.SystemSpace = 0;
    }
    style = stored;
}
