// Design options through the dialog's own validators: a refused text gets the very message the
// dialog's message box would show.
#include "export/design_options.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "export/export_text.h"
#include "export/page_text_options.h"
#include "export/style_words.h"
#include "layout/clef_message.h"
#include "layout/colour_validator.h"
#include "layout/fill_page.h"
#include "layout/ink_colour.h"
#include "layout/rastral_size.h"
#include "layout/stave_geometry.h"
#include "layout/staves_count.h"
#include "layout/system_room.h"
#include "platform/core/lower_case.h"
#include "platform/core/validator.h"
#include "units/distance_text.h"
#include "units/validator.h"

namespace {

// The dialog's fields turn typed capitals into lower case.
std::string AsTyped(std::string text) {
    // Because of this, Brace, PIANO and 5+6T read the same as brace, piano and 5+6t.
    return LowerCase(std::move(text));
}

std::string Quoted(const std::string& option, const std::string& text) {
    return option + " \"" + text + "\": ";
}

// The range check comes before the conversion, so count keeps its old value on a refusal.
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

// Empty pieces are kept, so 1,,2 gives three parts with an empty one in the middle. A text without
// the separator comes back whole, as the one part.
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
    // 0,5 splits into two parts and is taken whole again; 1,2,3 gives three, which ReadMargins
    // refuses.
    if (parts.size() == 2) {
        return {text};  // one length with a decimal comma
    }
    return parts;
}

bool ReadMargins(const std::string& option, const std::string& text, UnitCode unit,
                 ManuscriptDesign& design, std::string& error) {
    const std::vector<std::string> parts = MarginParts(text);
    if (parts.size() != 1 && parts.size() != 4) {
        error =
            Quoted(option, text) +
            (parts.size() > 4 && text.find(';') == std::string::npos
                 ? ExportText(TRANSLATABLE(
                       "korvel-export",
                       "give one length for all four margins, or four as left,right,top,bottom "
                       "(left;right;top;bottom when they have decimal commas)"))
                 : ExportText(TRANSLATABLE(
                       "korvel-export",
                       "give one length for all four margins, or four as left,right,top,bottom")));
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

bool ReadSystem(const std::string& option, const std::string& text, StaffStyle& style,
                std::string& error) {
    if (!ParseSystem(style, AsTyped(text))) {
        error = Quoted(option, text) +
                ExportText(TRANSLATABLE("korvel-export",
                                        "give 1 to 4 staves of 1 to 9 lines each, joined by +, "
                                        "with t after a tablature stave (5+6t)"));
        return false;
    }
    return true;
}

bool ReadBars(const std::string& option, const std::string& text, std::int16_t& bars,
              std::string& error) {
    // 0 is allowed and means no bars. bars is set last, so a refusal leaves it alone.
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

// One of the words `words` into `field`, through `named`.
template <class Value>
bool ReadWord(const std::string& option, const std::string& text,
              std::optional<Value> (*named)(std::string_view),
              const std::vector<std::string>& words, Value& field, std::string& error) {
    const std::optional<Value> value = named(AsTyped(text));
    if (!value) {
        error = Quoted(option, text) +
                ExportText(TRANSLATABLE("korvel-export", "give %1"), {OneOf(words)});
        return false;
    }
    field = *value;
    return true;
}

bool ReadBraceStaves(const std::string& option, const std::string& text, StaffStyle& style,
                     std::string& error) {
    if (!ParseBraceStaves(style, text)) {
        error = Quoted(option, text) +
                ExportText(TRANSLATABLE("korvel-export",
                                        "give the first and the last stave the brace holds, "
                                        "counted from 1 at the top to %1, such as 2-3"),
                           {std::to_string(kMostStavesInSystem)});
        return false;
    }
    return true;
}

bool ReadTabSpacing(const std::string& option, const std::string& text, std::int16_t& spacing,
                    std::string& error) {
    if (!ParseTabSpacing(text, spacing)) {
        error = Quoted(option, text) +
                ExportText(TRANSLATABLE("korvel-export",
                                        "give the tablature's line spacing as a ratio of the space "
                                        "between lines, from %1 to %2, such as %3"),
                           {FormatTabSpacing(kLeastTabSpacing), FormatTabSpacing(kMostTabSpacing),
                            FormatTabSpacing(kDefaultTabSpacing)});
        return false;
    }
    return true;
}

bool ReadColour(const std::string& option, const std::string& text, InkColour& colour,
                std::string& error) {
    ColourValidator validator;
    const std::string refusal = RefusalOf(validator, text);
    if (!refusal.empty()) {
        error = Quoted(option, text) + refusal;
        return false;
    }
    colour = *ParseInkColour(text);
    return true;
}

// A rastral number sets the space between lines; the design keeps that length, not the number.
bool ReadRastral(const std::string& option, const std::string& text, Distance& betweenLines,
                 std::string& error) {
    const bool oneDigit = text.size() == 1 && text[0] >= '0' && text[0] <= '9';
    const std::optional<Distance> spacing =
        oneDigit ? RastralLineSpacing(text[0] - '0') : std::nullopt;
    if (!spacing) {
        error =
            Quoted(option, text) +
            ExportText(TRANSLATABLE("korvel-export",
                                    "give a rastral number from %1 (a staff %2 high) to %3 (%4)"),
                       {std::to_string(kLargestRastral),
                        FormatDistance(*RastralStaffHeight(kLargestRastral), kMillimetreUnit),
                        std::to_string(kSmallestRastral),
                        FormatDistance(*RastralStaffHeight(kSmallestRastral), kMillimetreUnit)});
        return false;
    }
    betweenLines = *spacing;
    return true;
}

// Clefs for the staves of the system as it stands; "none" alone takes every clef away.
bool ReadClefs(const std::string& option, const std::string& text, StaffStyle& style,
               std::string& error) {
    const std::string typed = AsTyped(text);
    StaffStyle read = style;
    if (!ParseClefs(read, typed == "none" ? std::string{} : typed)) {
        error = Quoted(option, text) +
                ExportText(TRANSLATABLE("korvel-export",
                                        "give a clef for each stave, at most %1 (the system's "
                                        "staves), joined by +: %2"),
                           {std::to_string(style.StaveCount), OneOf(ClefWords())});
        return false;
    }
    int refused = -1;
    if (const std::string refusal = ClefRefusal(read, refused); refused >= 0) {
        error = Quoted(option, text) + refusal;
        return false;
    }
    style = read;
    return true;
}

// The preset named by `text`, or null with the reason in `error`.
const StaffPreset* ReadPreset(const std::string& option, const std::string& text,
                              std::string& error) {
    const std::string word = AsTyped(text);
    for (const StaffPreset& preset : StaffPresets()) {
        if (preset.keyword == word) {
            return &preset;
        }
    }
    std::string keywords;
    for (const StaffPreset& preset : StaffPresets()) {
        keywords += (keywords.empty() ? "" : " ") + std::string(preset.keyword);
    }
    error = Quoted(option, text) +
            ExportText(TRANSLATABLE("korvel-export", "give one of %1"), {keywords});
    return nullptr;
}

// Lets a plain length be added as a table row instead of a branch of its own. --margins is not in
// the table because it fills four fields, nor is --system-space, whose field lies in the style.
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

// The pointer leads into design itself, so writing through it changes the design. Null means the
// option is not a plain length.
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

// The shortest text of `unit` (as FormatDistance writes it) that reads back as `length` or more,
// so that a message's least value is never one the check would refuse.
std::string ShownAtLeast(std::int64_t length, UnitCode unit) {
    Distance shown = static_cast<Distance>(std::clamp<std::int64_t>(
        length, std::numeric_limits<Distance>::min(), std::numeric_limits<Distance>::max()));
    std::string text = FormatDistance(shown, unit);
    for (Distance back = 0; ParseDistance(back, text, unit) && back < length &&
                            shown < std::numeric_limits<Distance>::max();) {
        text = FormatDistance(++shown, unit);
    }
    return text;
}

bool SameSpacing(const ManuscriptDesign& a, const ManuscriptDesign& b) {
    return a.Style == b.Style && a.BetweenLines == b.BetweenLines &&
           a.BetweenStaves == b.BetweenStaves && a.AddStaffWidth == b.AddStaffWidth &&
           a.NumberStaves == b.NumberStaves;
}

// What to give so that the staves of a system stand apart: a space inside the system that
// passes the tallest stave it follows, when it is measured from top line to top line.
std::string StavesApart(const ManuscriptDesign& design, UnitCode unit) {
    std::int64_t tallest = 0;
    if (design.AddStaffWidth == 0) {
        for (int stave = 0; stave + 1 < design.Style.StaveCount; ++stave) {
            tallest = std::max(tallest, StaveHeight(design, stave));
        }
    }
    return ExportText(
        TRANSLATABLE(
            "korvel-export",
            "the staves of a system run into one another: give --system-space more than %1"),
        {ShownAtLeast(tallest, unit)});
}

// What to give so that systems stand apart: as much room between them as the largest inside
// them, or some room at all between systems of one stave.
std::string SystemsApart(const ManuscriptDesign& design, UnitCode unit) {
    const std::int64_t inside = RoomInsideSystem(design);
    const std::int64_t height = design.AddStaffWidth == 1 ? 0 : SystemHeight(design);
    const std::string what =
        RoomBetweenSystems(design) <= 0
            ? ExportText(TRANSLATABLE("korvel-export", "the systems run into one another"))
            : ExportText(TRANSLATABLE("korvel-export",
                                      "the systems stand closer than the staves inside them"));
    if (inside > 0) {
        return ExportText(TRANSLATABLE("korvel-export", "%1: give --between-staves at least %2"),
                          {what, ShownAtLeast(height + inside, unit)});
    }
    return ExportText(TRANSLATABLE("korvel-export", "%1: give --between-staves more than %2"),
                      {what, ShownAtLeast(height, unit)});
}

}  // namespace

// The lower-case copy is checked and parsed, but the message quotes the text as given. field is
// written only after the validator has accepted the text, so a refusal leaves it as it was.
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

bool SpacingChangeIsSound(const ManuscriptDesign& stored, const ManuscriptDesign& design,
                          UnitCode unit, std::string& error) {
    if (SameSpacing(stored, design)) {
        return true;  // a stored design is corrected where it is read
    }
    switch (CheckSystemSpacing(design)) {
        case SystemSpacing::Sound:
            return true;
        case SystemSpacing::StavesMeet:
            error = StavesApart(design, unit);
            return false;
        case SystemSpacing::SystemsMeet:
            error = SystemsApart(design, unit);
            return false;
    }
    return true;
}

std::string RefusalOf(TValidator& validator, const std::string& text) {
    std::string copy = text;
    if (validator.IsValidInput(copy, false) && validator.IsValid(text)) {
        return {};
    }
    const std::string shown = validator.ErrorText();
    return shown.empty() ? ExportText(TRANSLATABLE("korvel-export", "not accepted")) : shown;
}

bool ApplyDesignEdits(const std::vector<DesignEdit>& edits, UnitCode unit, ManuscriptDesign& design,
                      std::string& error) {
    const StaffStyle storedStyle = design.Style;
    bool spaceGiven = false;
    // The last preset given, unless the space inside a system is given after it.
    const StaffPreset* spacedByPreset = nullptr;
    // A system made of a single stave, unless the space inside it is given too.
    bool spacedAsPresets = false;
    bool insideGiven = false;
    const DesignEdit* braceGiven = nullptr;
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
            spacedByPreset = ReadPreset(edit.option, edit.text, error);
            read = spacedByPreset != nullptr;
            if (read) {
                design.Style = PresetStyle(*spacedByPreset, design);
                braceGiven = nullptr;
            }
        } else if (edit.option == "--system") {
            const bool oneStave = design.Style.StaveCount == 1;
            read = ReadSystem(edit.option, edit.text, design.Style, error);
            // Staves typed into a system of one had no space between them to keep.
            spacedAsPresets = spacedAsPresets || (oneStave && design.Style.StaveCount > 1);
        } else if (edit.option == "--system-space") {
            read = ReadLength(edit.option, edit.text, unit, design.Style.SystemSpace, error);
            spacedByPreset = nullptr;
            insideGiven = true;
        } else if (edit.option == "--bars") {
            read = ReadBars(edit.option, edit.text, design.Style.Bars, error);
        } else if (edit.option == "--join") {
            read =
                ReadWord(edit.option, edit.text, JoinNamed, JoinWords(), design.Style.Join, error);
        } else if (edit.option == "--brace-staves") {
            read = ReadBraceStaves(edit.option, edit.text, design.Style, error);
            braceGiven = &edit;
        } else if (edit.option == "--bar-lines") {
            read = ReadWord(edit.option, edit.text, BarLineNamed, BarLineWords(),
                            design.Style.BarLines, error);
        } else if (edit.option == "--bar-line-width") {
            read = ReadLength(edit.option, edit.text, unit, design.Style.BarLineWidth, error);
        } else if (edit.option == "--tab-spacing") {
            read = ReadTabSpacing(edit.option, edit.text, design.Style.TabSpacing, error);
        } else if (edit.option == "--rastral") {
            read = ReadRastral(edit.option, edit.text, design.BetweenLines, error);
        } else if (edit.option == "--staff-colour" || edit.option == "--staff-color") {
            read = ReadColour(edit.option, edit.text, design.StaffColour, error);
        } else if (edit.option == "--mark-colour" || edit.option == "--mark-color") {
            read = ReadColour(edit.option, edit.text, design.MarkColour, error);
        } else if (edit.option == "--clefs") {
            read = ReadClefs(edit.option, edit.text, design.Style, error);
        } else if (edit.option == "--clefs-on") {
            read = ReadWord(edit.option, edit.text, ClefsOnNamed, ClefsOnWords(),
                            design.Style.ClefsFirstOnly, error);
        } else if (Distance* field = LengthField(edit.option, design)) {
            read = ReadLength(edit.option, edit.text, unit, *field, error);
        } else if (IsPageTextOption(edit.option)) {
            read = ApplyPageTextEdit(edit, unit, design, error);
        } else {
            // ReadExportArguments keeps only the design options, and each is applied above.
            assert(false && "a design option is applied nowhere");
        }
        if (!read) {
            return false;
        }
    }
    if (braceGiven != nullptr && design.Style.BraceLast > design.Style.StaveCount) {
        const std::string count = std::to_string(design.Style.StaveCount);
        error =
            Quoted(braceGiven->option, braceGiven->text) +
            (design.Style.StaveCount == 1
                 ? ExportText(TRANSLATABLE("korvel-export", "the system has %1 stave"), {count})
                 : ExportText(TRANSLATABLE("korvel-export", "the system has %1 staves"), {count}));
        return false;
    }
    // Clefs the command line asks for must be drawn; a stored design's are left out with a note.
    if (FormatClefs(design.Style) != FormatClefs(storedStyle)) {
        int refused = -1;
        if (std::string refusal = ClefRefusal(design.Style, refused); !refusal.empty()) {
            error = std::move(refusal);
            return false;
        }
    }
    // A preset sets its staves six line spaces apart in the design as it ends up, whichever
    // option changes the line spacing or the way spaces are measured after it.
    if (spacedAsPresets && !insideGiven) {
        design.Style.SystemSpace = PresetSystemSpace(design);
    } else if (spacedByPreset != nullptr) {
        design.Style.SystemSpace = PresetStyle(*spacedByPreset, design).SystemSpace;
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
        // ReadExportArguments keeps no other name, and any other would run --fill-staves.
        assert((fill == "--fill-space" || fill == "--fill-staves") && "a fill of another name");
        if (fill == "--fill-space") {
            if (FillSpace(design, page)) {
                AsShown(design.BetweenStaves, unit);
            } else {
                notes.push_back(ExportText(
                    TRANSLATABLE("korvel-export",
                                 "%1: nothing to share (fewer than two staves fit, or no space "
                                 "between lines); the space between staves stays as it is"),
                    {fill}));
            }
        } else if (!FillStaves(design, page)) {
            notes.push_back(ExportText(TRANSLATABLE("korvel-export",
                                                    "%1: the staves take no room from one to the "
                                                    "next; their number stays as it is"),
                                       {fill}));
        }
    }
    if (!fills.empty()) {
        // The count as the dialog shows it, which its OK then checks.
        const std::string shown = StavesCountText(design.NumberStaves);
        TRangeValidator validator(kFewestStaves, kMostStavesInField);
        const std::string refusal = RefusalOf(validator, shown);
        if (!refusal.empty()) {
            error = ExportText(TRANSLATABLE("korvel-export", "%1 gives %2 staves: %3"),
                               {fills.back(), shown, refusal});
            return false;
        }
    }
    return true;
}
