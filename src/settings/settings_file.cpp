// The settings file: locating "korvel.ini" and the keys of section "Defaults", each in the
// text format the file has always had.
#include "settings/settings_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "layout/stave_geometry.h"
#include "layout/staves_count.h"
#include "platform/core/locale_measurement.h"
#include "platform/core/lower_case.h"
#include "platform/core/number_at_start.h"
#include "platform/core/profile.h"
#include "platform/core/profile_text.h"
#include "platform/core/types.h"
#include "units/screen_calibration.h"

namespace {

constexpr int kBufferSize = 512;
constexpr int kDefaultTextSize = 80;
constexpr char kSection[] = "Defaults";
constexpr char kUnitsKey[] = "Units";
// The classic keys of the design, in the order they are written.
constexpr char kMarginsKey[] = "Margins";
constexpr char kNumberStavesKey[] = "NumberStaves";
constexpr char kBetweenLinesKey[] = "BetweenLines";
constexpr char kBetweenStavesKey[] = "BetweenStaves";
constexpr char kLineWidthKey[] = "LineWidth";
constexpr char kAddStaffWidthKey[] = "AddStaffWidth";
// The staff style's keys, in the order they are written.
constexpr char kSystemKey[] = "System";
constexpr char kSystemSpaceKey[] = "SystemSpace";
constexpr char kBarsKey[] = "Bars";
constexpr char kSystemJoinKey[] = "SystemJoin";
constexpr char kTabSpacingKey[] = "TabSpacing";
constexpr char kBarLinesKey[] = "BarLines";
constexpr char kBarLineWidthKey[] = "BarLineWidth";
constexpr char kBraceKey[] = "Brace";
constexpr char kWindowSection[] = "Window";
constexpr char kPaperWidthKey[] = "PaperWidth";
constexpr char kPaperHeightKey[] = "PaperHeight";
constexpr char kLeftKey[] = "Left";
constexpr char kTopKey[] = "Top";
constexpr char kWidthKey[] = "Width";
constexpr char kHeightKey[] = "Height";
constexpr char kMaximizedKey[] = "Maximized";
// Beyond these no screen reaches; within them the arithmetic of the screen check stays exact.
constexpr std::int32_t kFarthestCorner = 1000000;
constexpr std::int32_t kLargestSide = 65535;
constexpr char kScreenSection[] = "Screen";
// A calibration's factor: six decimals put a 100 mm line right to a ten-thousandth of a millimetre.
constexpr int kCorrectionDecimals = 6;
constexpr char kViewKey[] = "View";
constexpr char kTrueSizeView[] = "TrueSize";
constexpr char kWholePageView[] = "WholePage";

// The key table's formats. Margins are written as the unsigned patterns of their 32 bits.
constexpr char kMarginsFormat[] = "%lu %lu %lu %lu";
constexpr char kLongFormat[] = "%ld";
constexpr char kIntFormat[] = "%d";

// A key the file lacks, or cannot be read, takes the value the design has when nobody changed it.
constexpr ManuscriptDesign kDefaultDesign{};
constexpr UnitCode kDefaultUnit = kMillimetreUnit;
// Far beyond every count's range, so that a longer number reads as the range's nearer end.
constexpr std::uint64_t kCountCap = 1'000'000;

using Note = SettingsFile::StoredValueNote;

// One number as "%ld" or "%lu" scans it: white space, an optional sign, decimal digits. The
// magnitude is held only far enough to tell that it exceeds 32 bits; a number scanf could not
// represent is not read at all, where scanf's result would be undefined.
std::optional<NumberAtStart> ScanNumber(std::string_view text, std::size_t& position) {
    const NumberAtStart number =
        ReadNumberAtStart(text, {.skipped = kScanSpace, .cap = std::uint64_t{1} << 33}, position);
    position = number.end;
    if (number.digits == 0) {
        return std::nullopt;
    }
    return number;
}

// "%ld" into a 32-bit long.
std::optional<std::int32_t> AsLong(NumberAtStart number) {
    const std::int64_t value = number.Value();
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// "%lu" into a 32-bit unsigned long, whose pattern is the signed Distance: "4294967295" is -1,
// and a minus sign negates modulo 2^32 as strtoul does, so "-1" is -1 too.
std::optional<std::int32_t> AsUnsignedLongPattern(NumberAtStart number) {
    if (number.magnitude > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    const auto pattern = static_cast<std::uint32_t>(number.magnitude);
    return static_cast<std::int32_t>(number.negative ? 0u - pattern : pattern);
}

// The first number of `text` as "%ld" reads it; nothing when there is none, or it does not fit.
std::optional<std::int32_t> LongOfText(std::string_view text) {
    std::size_t position = 0;
    const std::optional<NumberAtStart> number = ScanNumber(text, position);
    return number ? AsLong(*number) : std::nullopt;
}

// The profile integer of `text` cut to 16 bits, the wrap of the classic 16-bit reader; nothing
// when the text does not begin with a number (the profile integer's 0 of unreadable text).
std::optional<std::int16_t> IntOfText(std::string_view text) {
    if (ReadNumberAtStart(text).digits == 0) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(ProfileInteger(text));
}

template <typename... Values>
std::string Format(const char* format, Values... values) {
    char text[kBufferSize];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string IntText(std::int16_t value) {
    return Format(kIntFormat, static_cast<int>(value));
}

std::string LongText(std::int32_t value) {
    return Format(kLongFormat, static_cast<long>(value));
}

// The decimal point is always a point, whatever the locale.
std::string CorrectionText(double factor) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, factor, std::chars_format::fixed,
                                       kCorrectionDecimals);
    return std::string(text, written.ptr);
}

std::optional<double> CorrectionOfText(std::string_view text) {
    double factor = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), factor);
    if (read.ec != std::errc() || read.ptr != text.data() + text.size() ||
        !PlausibleCorrection(factor)) {
        return std::nullopt;
    }
    return factor;
}

// Margins are written as the unsigned patterns of their 32 bits.
std::string MarginsText(const ManuscriptDesign& design) {
    const auto pattern = [](Distance margin) {
        return static_cast<unsigned long>(static_cast<std::uint32_t>(margin));
    };
    return Format(kMarginsFormat, pattern(design.MarginLeft), pattern(design.MarginRight),
                  pattern(design.MarginTop), pattern(design.MarginBottom));
}

// Each key with the part of the design it holds, to tell whether that part is as it was read.
using SamePart = bool (*)(const ManuscriptDesign&, const ManuscriptDesign&);
struct KeyPart {
    const char* key;
    SamePart same;
};
constexpr KeyPart kKeyParts[] = {
    {kMarginsKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         return a.MarginLeft == b.MarginLeft && a.MarginRight == b.MarginRight &&
                a.MarginTop == b.MarginTop && a.MarginBottom == b.MarginBottom;
     }},
    {kNumberStavesKey, [](const ManuscriptDesign& a,
                          const ManuscriptDesign& b) { return a.NumberStaves == b.NumberStaves; }},
    {kBetweenLinesKey, [](const ManuscriptDesign& a,
                          const ManuscriptDesign& b) { return a.BetweenLines == b.BetweenLines; }},
    {kBetweenStavesKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         return a.BetweenStaves == b.BetweenStaves;
     }},
    {kLineWidthKey, [](const ManuscriptDesign& a,
                       const ManuscriptDesign& b) { return a.LineWidth == b.LineWidth; }},
    {kAddStaffWidthKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         return a.AddStaffWidth == b.AddStaffWidth;
     }},
    {kSystemKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         return a.Style.StaveCount == b.Style.StaveCount && a.Style.Staves == b.Style.Staves;
     }},
    {kSystemSpaceKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         return a.Style.SystemSpace == b.Style.SystemSpace;
     }},
    {kBarsKey, [](const ManuscriptDesign& a,
                  const ManuscriptDesign& b) { return a.Style.Bars == b.Style.Bars; }},
    {kSystemJoinKey, [](const ManuscriptDesign& a,
                        const ManuscriptDesign& b) { return a.Style.Join == b.Style.Join; }},
    {kTabSpacingKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         return a.Style.TabSpacing == b.Style.TabSpacing;
     }},
    {kBarLinesKey, [](const ManuscriptDesign& a,
                      const ManuscriptDesign& b) { return a.Style.BarLines == b.Style.BarLines; }},
    {kBarLineWidthKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         return a.Style.BarLineWidth == b.Style.BarLineWidth;
     }},
    {kBraceKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         return a.Style.BraceFirst == b.Style.BraceFirst && a.Style.BraceLast == b.Style.BraceLast;
     }},
};
// The style's keys follow the classic six in the table.
constexpr std::size_t kFirstStyleKey = 6;

bool IsStyleKey(const std::string& key) {
    return std::any_of(std::begin(kKeyParts) + kFirstStyleKey, std::end(kKeyParts),
                       [&key](const KeyPart& part) { return key == part.key; });
}

// Whether the part of the design `key` holds is the same in both.
bool SameStoredPart(const std::string& key, const ManuscriptDesign& design,
                    const ManuscriptDesign& asRead) {
    const auto* part = std::find_if(std::begin(kKeyParts), std::end(kKeyParts),
                                    [&key](const KeyPart& entry) { return key == entry.key; });
    return part == std::end(kKeyParts) || part->same(design, asRead);
}

}  // namespace

void AppendBackslash(std::string& path) {
    if (!path.empty() && !path.ends_with('/') && !path.ends_with('\\')) {
        path += '/';
    }
}

SettingsFile::SettingsFile(const std::string& directory, const std::string& fileName)
    : FileName(directory) {
    AppendBackslash(FileName);
    FileName += fileName;
    if (OpenFile(FileName, OF_EXIST) != -1) {
        return;
    }
    SystemFileName = SystemConfigurationFile(fileName);
    std::vector<char> windowsDirectory(kBufferSize);
    if (GetWindowsDirectory(windowsDirectory.data(), kBufferSize) != 0) {
        FileName = windowsDirectory.data();
        AppendBackslash(FileName);
        FileName += fileName;
    } else {
        FileName = fileName;
    }
}

SettingsFile SettingsFile::AtPath(const std::string& fileName) {
    SettingsFile settings;
    settings.FileName = fileName;
    return settings;
}

const ProfileSnapshot& SettingsFile::Contents() const {
    if (!Snapshot) {
        Snapshot = ReadProfileFile(FileName);
    }
    return *Snapshot;
}

const ProfileSnapshot& SettingsFile::SystemContents() const {
    if (!SystemSnapshot) {
        SystemSnapshot = SystemFileName ? ReadProfileFile(*SystemFileName) : ProfileSnapshot{};
    }
    return *SystemSnapshot;
}

bool SettingsFile::MayWaitToBeRead() const {
    return ProfileFileMayWait(FileName) || (SystemFileName && ProfileFileMayWait(*SystemFileName));
}

void SettingsFile::ReadNow() const {
    Contents();
    SystemContents();
}

// The user's own value, else the system-wide file's: one look through each, at the most.
std::optional<std::string> SettingsFile::FindValue(const std::string& key) const {
    std::optional<std::string> value = FindProfileValue(Contents().text, Section, key);
    if (!value && SystemFileName) {
        value = FindProfileValue(SystemContents().text, Section, key);
    }
    return value;
}

bool SettingsFile::Readable() const {
    return Contents().state != ProfileFileState::Unreadable &&
           SystemContents().state != ProfileFileState::Unreadable;
}

const std::string& SettingsFile::ReadError() const {
    return Contents().state == ProfileFileState::Unreadable ? Contents().reason
                                                            : SystemContents().reason;
}

const std::string& SettingsFile::UnreadableFileName() const {
    if (Contents().state != ProfileFileState::Unreadable && SystemFileName &&
        SystemContents().state == ProfileFileState::Unreadable) {
        return *SystemFileName;
    }
    return FileName;
}

UnitCode SettingsFile::DefaultUnit() const {
    if (Contents().state != ProfileFileState::Missing) {
        return kDefaultUnit;
    }
    return LocaleMeasuresInInches() ? kInchUnit : kMillimetreUnit;
}

void SettingsFile::SetSection(const std::string& section) {
    Section = section;
}

void SettingsFile::ReadInt(const std::string& key, std::int16_t* value,
                           std::int16_t defaultValue) const {
    const std::optional<std::string> text = FindValue(key);
    *value = text ? IntOfText(*text).value_or(defaultValue) : defaultValue;
}

void SettingsFile::ReadLong(const std::string& key, std::int32_t* value,
                            std::int32_t defaultValue) const {
    char defaultText[kDefaultTextSize];
    std::snprintf(defaultText, sizeof defaultText, kLongFormat, static_cast<long>(defaultValue));
    std::string text;
    ReadString(key, text, kBufferSize, defaultText);
    *value = LongOfText(text).value_or(defaultValue);
}

void SettingsFile::ReadString(const std::string& key, std::string& result, int size,
                              const std::string& defaultText) const {
    result = ProfileStringOf(FindValue(key), defaultText, size);
}

std::optional<std::string> SettingsFile::StoredText(const std::string& key) const {
    const std::optional<std::string> value = FindValue(key);
    if (!value) {
        return std::nullopt;
    }
    return ProfileStringOf(value, "", kBufferSize);
}

bool SettingsFile::WriteInt(const std::string& key, std::int16_t value) const {
    return WriteString(key, IntText(value));
}

bool SettingsFile::WriteLong(const std::string& key, std::int32_t value) const {
    return WriteString(key, LongText(value));
}

bool SettingsFile::WriteString(const std::string& key, const std::string& text) const {
    return Write({{key, text}});
}

// Each write reads the file afresh, as the classic functions do, so that it keeps what another
// program put there since this object read it.
bool SettingsFile::Write(const std::vector<ProfileEntry>& entries) const {
    return WritePrivateProfileStrings(Section, entries, FileName, Unreadable);
}

void SettingsFile::ReadDesign(ManuscriptDesign& design) {
    SetSection(kSection);
    Reading = ReadStoredDesign(design);
}

SettingsFile::DesignReading SettingsFile::ReadStoredDesign(ManuscriptDesign& design) const {
    DesignReading reading;
    const auto note = [&reading](std::string key, Note::Kind kind, std::string stored,
                                 std::string used) {
        reading.notes.push_back({std::move(key), kind, std::move(stored), std::move(used)});
    };

    const std::optional<std::string> margins = StoredText(kMarginsKey);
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
        const std::optional<std::string> text = StoredText(key);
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
        const std::optional<std::string> text = StoredText(key);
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
    if (const std::optional<std::string> text = StoredText(kAddStaffWidthKey)) {
        const std::optional<std::int16_t> value = IntOfText(*text);
        if (!value) {
            note(kAddStaffWidthKey, Note::Kind::Unreadable, *text, IntText(addStaffWidth));
        }
        addStaffWidth = value.value_or(addStaffWidth);
    }
    design.AddStaffWidth = addStaffWidth != 0 ? 1 : 0;

    // The style: its unreadable keys are noted as they are read, then its counts and lengths.
    ReadStyle(design.Style, reading);
    if (!reading.unreadableStyleKeys.empty() && reading.unreadableStyleKeys.front() == kSystemKey) {
        return reading;
    }
    const ManuscriptDesign stored = design;
    MakeSpacingSound(design);
    if (design.Style.SystemSpace != stored.Style.SystemSpace) {
        note(kSystemSpaceKey, Note::Kind::SpacingCorrected,
             StoredText(kSystemSpaceKey).value_or(""), LongText(design.Style.SystemSpace));
    }
    if (design.BetweenStaves != stored.BetweenStaves) {
        note(kBetweenStavesKey, Note::Kind::SpacingCorrected,
             StoredText(kBetweenStavesKey).value_or(""), LongText(design.BetweenStaves));
    }
    return reading;
}

// Keys that files of the classic style lack: each one missing or unreadable keeps the classic
// value, so such a file gives the classic pages. A system that cannot be read makes the whole
// style the classic one: the join, bars and spaces stored for other staves would not fit it.
void SettingsFile::ReadStyle(StaffStyle& style, DesignReading& reading) const {
    const StaffStyle classic;
    style = classic;
    // `read` puts the key's text into its field, or returns false leaving the field as it was;
    // `used` is the field's text as the file would hold it.
    const auto readKey = [this, &reading](const char* key, const auto& read, const auto& used) {
        const std::optional<std::string> text = StoredText(key);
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
    // The length field of the dialog takes no minus sign: the nearest length it takes is 0.
    if (stored.SystemSpace < 0) {
        reading.notes.push_back(
            {kSystemSpaceKey, Note::Kind::OutOfRange, *StoredText(kSystemSpaceKey), LongText(0)});
        stored.SystemSpace = 0;
    }
    style = stored;
}

bool SettingsFile::StyleUnreadable() const {
    return !Reading.unreadableStyleKeys.empty() &&
           Reading.unreadableStyleKeys.front() == kSystemKey;
}

bool SettingsFile::SpacingCorrected() const {
    return std::any_of(Reading.notes.begin(), Reading.notes.end(),
                       [](const Note& note) { return note.kind == Note::Kind::SpacingCorrected; });
}

// The six keys in the order they have always been written, set in one replacement of the file,
// so a save is never half done. The staff style's first four keys follow them unless the style
// is the classic one and the file holds none of them: a classic design's file stays as it always
// was. The keys added later are each left out at its default unless the file holds it, so that a
// file of the first four is saved as it always was too.
bool SettingsFile::WriteDesign(const ManuscriptDesign& design) {
    SetSection(kSection);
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
                    [this](const auto& entry) { return FindValue(entry.key).has_value(); });
    if (style != classic || fileHasStyle) {
        entries.insert(entries.end(), firstStyleKeys.begin(), firstStyleKeys.end());
    }
    const struct {
        ProfileEntry entry;
        bool isDefault;
    } laterStyleKeys[] = {
        {{kTabSpacingKey, FormatTabSpacing(style.TabSpacing)},
         style.TabSpacing == classic.TabSpacing},
        {{kBarLinesKey, std::string(BarLineWord(style.BarLines))},
         style.BarLines == classic.BarLines},
        {{kBarLineWidthKey, LongText(style.BarLineWidth)},
         style.BarLineWidth == classic.BarLineWidth},
        {{kBraceKey, FormatBraceStaves(style)},
         style.BraceFirst == classic.BraceFirst && style.BraceLast == classic.BraceLast},
    };
    for (const auto& [entry, isDefault] : laterStyleKeys) {
        if (!isDefault || FindValue(entry.key)) {
            entries.push_back(entry);
        }
    }
    KeepTextNotTaken(design, entries);
    const UnitCode unit = DefaultUnit();
    if (Contents().state == ProfileFileState::Missing && unit != kDefaultUnit &&
        !FindValue(kUnitsKey)) {
        entries.push_back({kUnitsKey, IntText(unit)});
    }
    return Write(entries);
}

// A key left out of the write keeps its line as it is, byte for byte: so it is for each key not
// taken as written whose part of the design is still the one the file reads as now.
void SettingsFile::KeepTextNotTaken(const ManuscriptDesign& design,
                                    std::vector<ProfileEntry>& entries) const {
    ManuscriptDesign asRead;
    const DesignReading reading = ReadStoredDesign(asRead);
    const bool styleUnread =
        !reading.unreadableStyleKeys.empty() && reading.unreadableStyleKeys.front() == kSystemKey;
    const auto kept = [&](const std::string& key) {
        // The style's keys were not read past the system: none is written over the file's.
        if (styleUnread && IsStyleKey(key)) {
            return design.Style == asRead.Style;
        }
        if (!FindValue(key)) {
            return false;
        }
        const bool notTaken = std::any_of(reading.notes.begin(), reading.notes.end(),
                                          [&key](const Note& note) { return note.key == key; });
        return notTaken && SameStoredPart(key, design, asRead);
    };
    std::erase_if(entries, [&](const ProfileEntry& entry) { return kept(entry.key); });
}

void SettingsFile::ReadUnits(UnitCode* unit) {
    SetSection(kSection);
    ReadInt(kUnitsKey, unit, DefaultUnit());
}

bool SettingsFile::WriteUnits(UnitCode unit) {
    SetSection(kSection);
    return WriteInt(kUnitsKey, unit);
}

std::optional<PaperSize> SettingsFile::ReadShownPaper() {
    SetSection(kWindowSection);
    PaperSize paper;
    ReadLong(kPaperWidthKey, &paper.Width, 0);
    ReadLong(kPaperHeightKey, &paper.Height, 0);
    if (paper.Width <= 0 || paper.Height <= 0) {
        return std::nullopt;
    }
    return paper;
}

bool SettingsFile::WriteShownPaper(const PaperSize& paper) {
    return WriteWindowState(paper, std::nullopt);
}

std::optional<WindowPlacement> SettingsFile::ReadWindowPlacement() {
    SetSection(kWindowSection);
    constexpr std::int32_t kMissing = std::numeric_limits<std::int32_t>::min();
    std::int32_t left = kMissing;
    std::int32_t top = kMissing;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int16_t maximized = 0;
    ReadLong(kLeftKey, &left, kMissing);
    ReadLong(kTopKey, &top, kMissing);
    ReadLong(kWidthKey, &width, 0);
    ReadLong(kHeightKey, &height, 0);
    ReadInt(kMaximizedKey, &maximized, 0);
    const auto near = [](std::int32_t corner) {
        return corner >= -kFarthestCorner && corner <= kFarthestCorner;
    };
    if (!near(left) || !near(top) || width < 1 || width > kLargestSide || height < 1 ||
        height > kLargestSide) {
        return std::nullopt;
    }
    return WindowPlacement{maximized != 0 ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL,
                           {left, top, left + width, top + height}};
}

bool SettingsFile::WriteWindowPlacement(const WindowPlacement& placement) {
    return WriteWindowState(std::nullopt, placement);
}

bool SettingsFile::WriteWindowState(const std::optional<PaperSize>& paper,
                                    const std::optional<WindowPlacement>& placement) {
    SetSection(kWindowSection);
    std::vector<ProfileEntry> entries;
    if (placement) {
        const TRect& rect = placement->rcNormalPosition;
        entries.push_back({kLeftKey, LongText(rect.left)});
        entries.push_back({kTopKey, LongText(rect.top)});
        entries.push_back({kWidthKey, LongText(rect.right - rect.left)});
        entries.push_back({kHeightKey, LongText(rect.bottom - rect.top)});
        entries.push_back({kMaximizedKey, IntText(placement->showCmd == SW_SHOWMAXIMIZED ? 1 : 0)});
    }
    if (paper) {
        entries.push_back({kPaperWidthKey, LongText(paper->Width)});
        entries.push_back({kPaperHeightKey, LongText(paper->Height)});
    }
    return entries.empty() || Write(entries);
}

std::vector<ScreenCalibration> SettingsFile::ReadScreenCalibrations() {
    SetSection(kScreenSection);
    std::vector<ScreenCalibration> calibrations;
    for (const std::string& screen : ProfileKeys(Contents().text, Section)) {
        const std::optional<std::string> text = FindProfileValue(Contents().text, Section, screen);
        if (const std::optional<double> factor = text ? CorrectionOfText(*text) : std::nullopt) {
            calibrations.push_back({screen, *factor});
        }
    }
    return calibrations;
}

bool SettingsFile::WriteScreenCalibration(const ScreenCalibration& calibration) {
    SetSection(kScreenSection);
    return WriteString(calibration.screen, CorrectionText(calibration.factor));
}

bool SettingsFile::RemoveScreenCalibration(const std::string& screen) {
    SetSection(kScreenSection);
    return Write({{screen, "", true}});
}

std::string SettingsFile::LastWriteError() const {
    return LastProfileWriteError();
}

bool SettingsFile::LastWriteFoundUnreadable() const {
    return LastProfileWriteFoundUnreadable();
}

PageView SettingsFile::ReadPageView() {
    SetSection(kWindowSection);
    std::string text;
    ReadString(kViewKey, text, kDefaultTextSize, kTrueSizeView);
    return LowerCase(text) == LowerCase(kWholePageView) ? PageView::WholePage : PageView::TrueSize;
}

bool SettingsFile::WritePageView(PageView view) {
    SetSection(kWindowSection);
    return WriteString(kViewKey, view == PageView::WholePage ? kWholePageView : kTrueSizeView);
}
