#include "layout/staff_style.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "layout/design.h"
#include "layout/typed_text.h"

#include "platform/core/translation.h"

namespace {

// A whole number of 1 to 4 digits.
std::optional<int> SmallNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.size() > 4 || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A ratio with up to three decimals, a comma serving as the point, in thousandths within
// `least` to `most`.
std::optional<std::int16_t> Thousandths(std::string_view text, int least, int most) {
    text = Trimmed(text);
    const auto point = text.find_first_of(".,");
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() || fraction.size() > 3 ||
        (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    const auto units = SmallNumber(whole);
    std::optional<int> parts = fraction.empty() ? std::optional(0) : SmallNumber(fraction);
    if (!units || !parts)
        return std::nullopt;
    for (std::size_t digits = fraction.size(); digits < 3; ++digits)
        *parts *= 10;
    const long value = long{*units} * 1000 + *parts;
    if (value < least || value > most)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

// One part of the system's text, "5", "6t" or "5:0.75"; nothing unless it is 1 to 9 lines of a
// size from a half to the full.
std::optional<StaveKind> StaveOf(std::string_view part) {
    part = Trimmed(part);
    StaveKind stave;
    if (const auto colon = part.find(':'); colon != std::string_view::npos) {
        const auto size = Thousandths(part.substr(colon + 1), kLeastStaveSize, kFullStaveSize);
        if (!size)
            return std::nullopt;
        stave.Size = *size;
        part = Trimmed(part.substr(0, colon));
    }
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
constexpr StaveKind kTreble{5, false, kFullStaveSize, Clef::Treble};
constexpr StaveKind kBass{5, false, kFullStaveSize, Clef::Bass};
constexpr StaveKind kTrebleOctaveDown{5, false, kFullStaveSize, Clef::TrebleOctaveDown};

// A preset's room inside its systems, in line spaces: six, a staff height and a half, leaves room
// for notes on three leger lines above and below each stave and for the words between a choir's
// staves, and lets six grand staves stand on an A4 page at the 2 mm line spacing, as piano paper
// has them.
constexpr int kRoomInsideSystem = 6;

struct PresetShape {
    std::initializer_list<StaveKind> staves;
    SystemJoin join = SystemJoin::None;
    std::int16_t braceFirst = 0;
    std::int16_t braceLast = 0;
    std::initializer_list<StaveGroup> groups = {};
};

// The style at the default design: 2 mm between lines, spaces from top line to top line.
constexpr StaffStyle Style(PresetShape shape) {
    StaffStyle style;
    style.StaveCount = 0;
    for (const StaveKind& stave : shape.staves)
        style.Staves[style.StaveCount++] = stave;
    if (style.StaveCount > 1)
        style.SystemSpace = (4 + kRoomInsideSystem) * 2000;
    style.Join = shape.join;
    style.BraceFirst = shape.braceFirst;
    style.BraceLast = shape.braceLast;
    for (const StaveGroup& group : shape.groups)
        style.Groups[style.GroupCount++] = group;
    return style;
}

// The organ's brace holds the two manual staves; the pedal stave is joined by the system line. A
// voice stands over the piano's braced grand staff, the three joined by the system line. Each
// preset carries the clefs its instruments read: the choir's tenors read the treble clef an
// octave down, the guitar's notation is the treble clef an octave down, over its tablature, and
// the bass guitar's the bass clef over its own.
const std::array<StaffPreset, 10> kPresets{{
    {TRANSLATABLE("StaffStyle", "Single staff"), "single", Style({{kFive}})},
    {TRANSLATABLE("StaffStyle", "Piano"), "piano", Style({{kTreble, kBass}, SystemJoin::Brace})},
    {TRANSLATABLE("StaffStyle", "Organ (three staves)"), "organ",
     Style({{kTreble, kBass, kBass}, SystemJoin::Brace, 1, 2})},
    {TRANSLATABLE("StaffStyle", "Notation and tablature"), "notation-tab",
     Style({{kTrebleOctaveDown, {6, true}}, SystemJoin::Line})},
    {TRANSLATABLE("StaffStyle", "Guitar tablature"), "guitar-tab", Style({{{6, true}}})},
    {TRANSLATABLE("StaffStyle", "Bass tablature"), "bass-tab", Style({{{4, true}}})},
    {TRANSLATABLE("StaffStyle", "Choir (four staves)"), "choir",
     Style({{kTreble, kTreble, kTrebleOctaveDown, kBass}, SystemJoin::Bracket})},
    {TRANSLATABLE("StaffStyle", "Voice and piano"), "voice-piano",
     Style({{kTreble, kTreble, kBass}, SystemJoin::Line, 0, 0, {{1, 2, SystemJoin::Brace}}})},
    {TRANSLATABLE("StaffStyle", "Percussion"), "percussion",
     Style({{{1, false, kFullStaveSize, Clef::Percussion}}})},
    {TRANSLATABLE("StaffStyle", "Bass notation and tablature"), "bass-notation-tab",
     Style({{kBass, {4, true}}, SystemJoin::Line})},
}};

constexpr std::array<std::string_view, 8> kClefWords{"none",  "treble",  "bass",  "alto",
                                                     "tenor", "treble8", "bass8", "percussion"};
constexpr std::array<std::string_view, 2> kClefsOnWords{"every", "first"};
constexpr std::array<std::string_view, 4> kJoinWords{"none", "line", "brace", "bracket"};
constexpr std::array<std::string_view, 4> kBarLineWords{"join", "system", "staves", "between"};

template <std::size_t N>
std::optional<std::size_t> WordIndex(const std::array<std::string_view, N>& words,
                                     std::string_view word) {
    word = Trimmed(word);
    for (std::size_t i = 0; i < words.size(); ++i)
        if (word == words[i])
            return i;
    return std::nullopt;
}

// The value whose word, in the order of the values, `word` is.
template <class Value, std::size_t N>
std::optional<Value> ValueNamed(const std::array<std::string_view, N>& words,
                                std::string_view word) {
    const auto index = WordIndex(words, word);
    return index ? std::optional(static_cast<Value>(*index)) : std::nullopt;
}

// The parts of `text` joined by "+", each read by `read` into `parts`; false unless there are no
// more than `most` and each reads.
template <class Part, class Read>
bool ReadPlusParts(std::string_view text, int most, const Read& read,
                   std::array<Part, kMostStavesInSystem>& parts, int& count) {
    count = 0;
    while (true) {
        const auto plus = text.find('+');
        if (count == most)
            return false;
        const std::optional<Part> part = read(text.substr(0, plus));
        if (!part)
            return false;
        parts[count++] = *part;
        if (plus == std::string_view::npos)
            return true;
        text.remove_prefix(plus + 1);
    }
}

}  // namespace

std::string FormatSystem(const StaffStyle& style) {
    std::string text;
    for (int i = 0; i < style.StaveCount; ++i) {
        if (i > 0)
            text += '+';
        for (int g = 0; g < style.GroupCount; ++g)
            if (style.Groups[g].First == i)
                text += style.Groups[g].Join == SystemJoin::Bracket ? '[' : '{';
        const StaveKind& stave = style.Staves[i];
        text += std::to_string(stave.Lines);
        if (stave.Tablature)
            text += 't';
        if (stave.Size != kFullStaveSize)
            text += ':' + FormatTabSpacing(stave.Size);
        for (int g = 0; g < style.GroupCount; ++g)
            if (style.Groups[g].Last == i)
                text += style.Groups[g].Join == SystemJoin::Bracket ? ']' : '}';
    }
    return text;
}

bool ParseSystem(StaffStyle& style, std::string_view text) {
    std::array<StaveKind, kMostStavesInSystem> staves{};
    std::array<StaveGroup, kMostGroupsInSystem> groups{};
    int count = 0;
    int groupCount = 0;
    std::optional<StaveGroup> open;
    while (true) {
        const auto plus = text.find('+');
        if (count == kMostStavesInSystem)
            return false;
        std::string_view part = Trimmed(text.substr(0, plus));
        if (!part.empty() && (part.front() == '{' || part.front() == '[')) {
            if (open)
                return false;  // groups do not nest
            open = StaveGroup{static_cast<std::int16_t>(count), 0,
                              part.front() == '[' ? SystemJoin::Bracket : SystemJoin::Brace};
            part.remove_prefix(1);
        }
        const char closing = open && open->Join == SystemJoin::Bracket ? ']' : '}';
        const bool closes = !part.empty() && (part.back() == '}' || part.back() == ']');
        if (closes) {
            if (!open || part.back() != closing || open->First == count)
                return false;  // closed without an opening, by the other kind, or round one stave
            part.remove_suffix(1);
        }
        const auto stave = StaveOf(part);
        if (!stave)
            return false;
        staves[count] = *stave;
        if (closes) {
            open->Last = static_cast<std::int16_t>(count);
            groups[groupCount++] = *open;
            open.reset();
        }
        ++count;
        if (plus == std::string_view::npos)
            break;
        text.remove_prefix(plus + 1);
    }
    if (open)
        return false;
    // Each stave keeps its clef where it can still carry it.
    for (int i = 0; i < count; ++i) {
        staves[i].StartClef = style.Staves[i].StartClef;
        if (StaveClefFit(staves[i]) != ClefFit::Fits)
            staves[i].StartClef = Clef::None;
    }
    style.Staves = staves;
    style.StaveCount = static_cast<std::int16_t>(count);
    style.Groups = groups;
    style.GroupCount = static_cast<std::int16_t>(groupCount);
    return true;
}

std::vector<StaveGroup> JoinedGroups(const StaffStyle& style) {
    if (style.GroupCount > 0)
        return {style.Groups.begin(), style.Groups.begin() + style.GroupCount};
    const auto last = static_cast<std::int16_t>(std::max<int>(style.StaveCount, 1) - 1);
    if (style.Join == SystemJoin::Brace) {
        const StaveRange braced = BracedStaves(style);
        return {{static_cast<std::int16_t>(braced.first), static_cast<std::int16_t>(braced.last),
                 SystemJoin::Brace}};
    }
    if (style.Join == SystemJoin::Bracket)
        return {{0, last, SystemJoin::Bracket}};
    return {};
}

bool JoinFitsGroups(const StaffStyle& style) {
    return style.GroupCount == 0 || style.Join == SystemJoin::None ||
           style.Join == SystemJoin::Line;
}

std::string_view ClefWord(Clef clef) {
    return kClefWords.at(static_cast<std::size_t>(clef));
}

std::optional<Clef> ClefNamed(std::string_view word) {
    return ValueNamed<Clef>(kClefWords, word);
}

std::string FormatClefs(const StaffStyle& style) {
    if (!HasClefs(style))
        return {};
    std::string text;
    for (int i = 0; i < style.StaveCount; ++i) {
        if (i > 0)
            text += '+';
        text += ClefWord(style.Staves[i].StartClef);
    }
    return text;
}

bool ParseClefs(StaffStyle& style, std::string_view text) {
    std::array<Clef, kMostStavesInSystem> clefs{};
    int count = 0;
    if (!Trimmed(text).empty() && !ReadPlusParts(text, style.StaveCount, ClefNamed, clefs, count))
        return false;
    for (std::size_t i = 0; i < clefs.size(); ++i)
        style.Staves[i].StartClef = clefs[i];
    return true;
}

bool HasClefs(const StaffStyle& style) {
    return std::any_of(style.Staves.begin(), style.Staves.begin() + style.StaveCount,
                       [](const StaveKind& stave) { return stave.StartClef != Clef::None; });
}

ClefFit StaveClefFit(const StaveKind& stave) {
    if (stave.StartClef == Clef::None)
        return ClefFit::Fits;
    if (stave.Tablature)
        return ClefFit::OnTablature;
    if (stave.Lines < 5 && stave.StartClef != Clef::Percussion)
        return ClefFit::TooFewLines;
    return ClefFit::Fits;
}

int FirstRefusedClef(const StaffStyle& style) {
    for (int i = 0; i < style.StaveCount; ++i)
        if (StaveClefFit(style.Staves[i]) != ClefFit::Fits)
            return i;
    return -1;
}

std::string_view ClefsOnWord(bool firstOnly) {
    return kClefsOnWords[firstOnly ? 1 : 0];
}

std::optional<bool> ClefsOnNamed(std::string_view word) {
    const auto index = WordIndex(kClefsOnWords, word);
    return index ? std::optional(*index == 1) : std::nullopt;
}

std::string_view JoinWord(SystemJoin join) {
    return kJoinWords.at(static_cast<std::size_t>(join));
}

std::optional<SystemJoin> JoinNamed(std::string_view word) {
    return ValueNamed<SystemJoin>(kJoinWords, word);
}

std::string_view BarLineWord(BarLineSpan span) {
    return kBarLineWords.at(static_cast<std::size_t>(span));
}

std::optional<BarLineSpan> BarLineNamed(std::string_view word) {
    return ValueNamed<BarLineSpan>(kBarLineWords, word);
}

std::string FormatBraceStaves(const StaffStyle& style) {
    if (style.BraceFirst == 0)
        return {};
    return std::to_string(style.BraceFirst) + "-" + std::to_string(style.BraceLast);
}

bool ParseBraceStaves(StaffStyle& style, std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) {
        style.BraceFirst = style.BraceLast = 0;
        return true;
    }
    const auto dash = text.find('-');
    const auto first = SmallNumber(Trimmed(text.substr(0, dash)));
    const auto last =
        dash == std::string_view::npos ? first : SmallNumber(Trimmed(text.substr(dash + 1)));
    if (!first || !last || *first < 1 || *last < *first || *last > kMostStavesInSystem)
        return false;
    style.BraceFirst = static_cast<std::int16_t>(*first);
    style.BraceLast = static_cast<std::int16_t>(*last);
    return true;
}

StaveRange BracedStaves(const StaffStyle& style) {
    const int count = std::clamp<int>(style.StaveCount, 1, kMostStavesInSystem);
    if (style.BraceFirst < 1)
        return {0, count - 1};
    const int last = std::min<int>(style.BraceLast, count) - 1;
    return {std::min<int>(style.BraceFirst - 1, last), last};
}

std::string FormatTabSpacing(std::int16_t thousandths) {
    std::string text = std::to_string(thousandths / 1000);
    int rest = thousandths % 1000;
    if (rest != 0) {
        text += '.';
        for (int digit = 100; rest != 0; digit /= 10) {
            text += static_cast<char>('0' + rest / digit);
            rest %= digit;
        }
    }
    return text;
}

bool ParseTabSpacing(std::string_view text, std::int16_t& thousandths) {
    const auto value = Thousandths(text, kLeastTabSpacing, kMostTabSpacing);
    if (value)
        thousandths = *value;
    return value.has_value();
}

std::span<const StaffPreset> StaffPresets() {
    return kPresets;
}

Distance PresetSystemSpace(const ManuscriptDesign& design) {
    const std::int64_t room = std::int64_t{kRoomInsideSystem} * design.BetweenLines;
    const std::int64_t above = std::int64_t{kFive.Lines - 1} * design.BetweenLines;
    return static_cast<Distance>(std::min<std::int64_t>(
        design.AddStaffWidth == 1 ? room : room + above, std::numeric_limits<Distance>::max()));
}

StaffStyle PresetStyle(const StaffPreset& preset, const ManuscriptDesign& design) {
    StaffStyle style = preset.style;
    style.Bars = design.Style.Bars;
    style.TabSpacing = design.Style.TabSpacing;
    style.BarLineWidth = design.Style.BarLineWidth;
    style.ClefsFirstOnly = design.Style.ClefsFirstOnly;
    // Every stave of a preset but the last, which the space does not cross, is a five-line
    // notation stave.
    if (style.StaveCount > 1) {
        style.SystemSpace = PresetSystemSpace(design);
    }
    return style;
}

const StaffPreset* PresetOf(const ManuscriptDesign& design) {
    for (const StaffPreset& preset : kPresets)
        if (PresetStyle(preset, design) == design.Style)
            return &preset;
    return nullptr;
}
