// Design options through the dialog's own validators: a refused text gets the very message the
// dialog's message box would show.
#include "export/design_options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string_view>

#include "layout/fill_page.h"
#include "layout/staves_count.h"
#include "layout/system_room.h"
#include "platform/core/lower_case.h"
#include "platform/core/validator.h"
#include "units/distance_text.h"
#include "units/validator.h"

namespace {

// The dialog's fields turn typed capitals into lower case.
std::string AsTyped(std::string text) {
    return LowerCase(std::move(text));
}

std::string Quoted(const std::string& option, const std::string& text) {
    return option + " \"" + text + "\": ";
}

bool ReadLength(const std::string& option, const std::string& given, UnitCode unit, Distance& field,
                std::string& error) {
    const std::string text = AsTyped(given);
    KorvelValidator validator;
    const std::string refusal = RefusalOf(validator, text);
    if (!refusal.empty()) {
        error = Quoted(option, given) + refusal;
        return false;
    }
    ParseDistance(field, text, unit);
    return true;
}

bool ReadStaves(const std::string& option, const std::string& text, std::int16_t& count,
                std::string& error) {
    TRangeValidator validator(kFewestStaves, kMostStavesInField);
    const std::string refusal = RefusalOf(validator, text);
    if (!refusal.empty()) {
        error = Quoted(option, text) + refusal;
        return false;
    }
    ReadStavesCount(text, count);
    return true;
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// One length, or four as left,right,top,bottom. A comma is also a decimal point, so the four
// are parted by commas only when there are exactly three of them; else by semicolons, which no
// length holds ("0,5;0,5;1;1").
std::vector<std::string> MarginParts(const std::string& text) {
    if (text.find(';') != std::string::npos) {
        return SplitAt(text, ';');
    }
    std::vector<std::string> parts = SplitAt(text, ',');
    if (parts.size() == 2) {
        return {text};  // one length with a decimal comma
    }
    return parts;
}

bool ReadMargins(const std::string& option, const std::string& text, UnitCode unit,
                 ManuscriptDesign& design, std::string& error) {
    const std::vector<std::string> parts = MarginParts(text);
    if (parts.size() != 1 && parts.size() != 4) {
        error = Quoted(option, text) +
                "give one length for all four margins, or four as left,right,top,bottom";
        if (parts.size() > 4 && text.find(';') == std::string::npos) {
            error += " (left;right;top;bottom when they have decimal commas)";
        }
        return false;
    }
    Distance* fields[] = {&design.MarginLeft, &design.MarginRight, &design.MarginTop,
                          &design.MarginBottom};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!ReadLength(option, parts[parts.size() == 1 ? 0 : i], unit, *fields[i], error)) {
            return false;
        }
    }
    return true;
}

constexpr std::string_view kSystemRefusal =
    "give 1 to 4 staves of 1 to 9 lines each, joined by +, with t after a tablature stave "
    "(5+6t)";

bool ReadSystem(const std::string& option, const std::string& text, StaffStyle& style,
                std::string& error) {
    if (!ParseSystem(style, AsTyped(text))) {
        error = Quoted(option, text) + std::string(kSystemRefusal);
        return false;
    }
    return true;
}

bool ReadBars(const std::string& option, const std::string& text, std::int16_t& bars,
              std::string& error) {
    TRangeValidator validator(0, kMostBars);
    const std::string refusal = RefusalOf(validator, text);
    if (!refusal.empty()) {
        error = Quoted(option, text) + refusal;
        return false;
    }
    std::int16_t count = 0;
    ReadStavesCount(text, count);
    bars = count;
    return true;
}

bool ReadJoin(const std::string& option, const std::string& text, SystemJoin& join,
              std::string& error) {
    const std::optional<SystemJoin> named = JoinNamed(AsTyped(text));
    if (!named) {
        error = Quoted(option, text) + "give none, line, brace or bracket";
        return false;
    }
    join = *named;
    return true;
}

bool ReadPreset(const std::string& option, const std::string& text, ManuscriptDesign& design,
                std::string& error) {
    const std::string word = AsTyped(text);
    for (const StaffPreset& preset : StaffPresets()) {
        if (preset.keyword == word) {
            design.Style = PresetStyle(preset, design);
            return true;
        }
    }
    error = Quoted(option, text) + "give one of";
    for (const StaffPreset& preset : StaffPresets()) {
        error += ' ';
        error += preset.keyword;
    }
    return false;
}

struct LengthOption {
    std::string_view option;
    Distance ManuscriptDesign::*field;
};

constexpr std::array<LengthOption, 7> kLengthOptions{{
    {"--between-lines", &ManuscriptDesign::BetweenLines},
    {"--between-staves", &ManuscriptDesign::BetweenStaves},
    {"--line-width", &ManuscriptDesign::LineWidth},
    {"--margin-left", &ManuscriptDesign::MarginLeft},
    {"--margin-right", &ManuscriptDesign::MarginRight},
    {"--margin-top", &ManuscriptDesign::MarginTop},
    {"--margin-bottom", &ManuscriptDesign::MarginBottom},
}};

Distance* LengthField(const std::string& option, ManuscriptDesign& design) {
    for (const LengthOption& entry : kLengthOptions) {
        if (entry.option == option) {
            return &(design.*entry.field);
        }
    }
    return nullptr;
}

// The dialog shows a computed length as text and its OK reads the text back in the unit.
void AsShown(Distance& field, UnitCode unit) {
    ParseDistance(field, FormatDistance(field, unit), unit);
}

}  // namespace

std::string RefusalOf(TValidator& validator, const std::string& text) {
    std::string copy = text;
    if (validator.IsValidInput(copy, false) && validator.IsValid(text)) {
        return {};
    }
    const std::string shown = validator.ErrorText();
    return shown.empty() ? "not accepted" : shown;
}

bool ApplyDesignEdits(const std::vector<DesignEdit>& edits, UnitCode unit, ManuscriptDesign& design,
                      std::string& error) {
    const StaffStyle storedStyle = design.Style;
    bool spaceGiven = false;
    for (const DesignEdit& edit : edits) {
        bool read = true;
        spaceGiven = spaceGiven || edit.option == "--between-staves";
        if (edit.option == "--staves") {
            read = ReadStaves(edit.option, edit.text, design.NumberStaves, error);
        } else if (edit.option == "--from-bottom-to-top") {
            design.AddStaffWidth = 1;
        } else if (edit.option == "--from-top-to-top") {
            design.AddStaffWidth = 0;
        } else if (edit.option == "--margins") {
            read = ReadMargins(edit.option, edit.text, unit, design, error);
        } else if (edit.option == "--preset") {
            read = ReadPreset(edit.option, edit.text, design, error);
        } else if (edit.option == "--system") {
            read = ReadSystem(edit.option, edit.text, design.Style, error);
        } else if (edit.option == "--system-space") {
            read = ReadLength(edit.option, edit.text, unit, design.Style.SystemSpace, error);
        } else if (edit.option == "--bars") {
            read = ReadBars(edit.option, edit.text, design.Style.Bars, error);
        } else if (edit.option == "--join") {
            read = ReadJoin(edit.option, edit.text, design.Style.Join, error);
        } else if (Distance* field = LengthField(edit.option, design)) {
            read = ReadLength(edit.option, edit.text, unit, *field, error);
        }
        if (!read) {
            return false;
        }
    }
    // A style taken from the command line keeps the room between systems, as the Staff Style
    // dialog's OK does, unless the space between staves is given too.
    if (design.Style != storedStyle && !spaceGiven) {
        KeepRoomBetweenSystems(design);
    }
    return true;
}

bool ApplyFills(const std::vector<std::string>& fills, const PaperSize& page, UnitCode unit,
                ManuscriptDesign& design, std::vector<std::string>& notes, std::string& error) {
    for (const std::string& fill : fills) {
        if (fill == "--fill-space") {
            if (FillSpace(design, page)) {
                AsShown(design.BetweenStaves, unit);
            } else {
                notes.push_back(fill +
                                ": nothing to share (fewer than two staves fit, or no space "
                                "between lines); the space between staves stays as it is");
            }
        } else if (!FillStaves(design, page)) {
            notes.push_back(fill +
                            ": the staves take no room from one to the next; their number "
                            "stays as it is");
        }
    }
    if (!fills.empty()) {
        // The count as the dialog shows it, which its OK then checks.
        const std::string shown = StavesCountText(design.NumberStaves);
        TRangeValidator validator(kFewestStaves, kMostStavesInField);
        const std::string refusal = RefusalOf(validator, shown);
        if (!refusal.empty()) {
            error = fills.back() + " gives " + shown + " staves: " + refusal;
            return false;
        }
    }
    return true;
}
