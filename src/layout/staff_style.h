// A design's staff style: the staves of one system, top to bottom, how far apart they are, the
// bars ruled across it, how its staves are joined and how the bar lines cross them. The classic
// style is one five-line stave with no bars.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "units/distance.h"

struct ManuscriptDesign;

// A stave's size: thousandths of the design's line spacing, full size or smaller down to half,
// as cue and ossia staves are engraved.
inline constexpr std::int16_t kFullStaveSize = 1000;
inline constexpr std::int16_t kLeastStaveSize = 500;

// The clef printed at a stave's start: the G clef (treble), the F clef (bass), the C clef on the
// middle line (alto) or the fourth (tenor), the G and F clefs with an 8 below (sounding an octave
// lower), and the percussion clef.
enum class Clef : std::int16_t {
    None,
    Treble,
    Bass,
    Alto,
    Tenor,
    TrebleOctaveDown,
    BassOctaveDown,
    Percussion
};

// One stave of a system: 1 to 9 lines, perhaps a tablature stave (marked "TAB"), perhaps
// smaller than the others, perhaps with a clef at its start.
struct StaveKind {
    std::int16_t Lines = 5;
    bool Tablature = false;
    std::int16_t Size = kFullStaveSize;
    Clef StartClef = Clef::None;

    bool operator==(const StaveKind&) const = default;
};

enum class SystemJoin : std::int16_t { None, Line, Brace, Bracket };

// How the bar lines cross the staves of a system: as the join has them (through the staves a
// brace holds, every other stave on its own), through the whole system, each stave on its own,
// or only in the spaces between the staves.
enum class BarLineSpan : std::int16_t { FollowJoin, System, EachStave, BetweenStaves };

inline constexpr int kMostStavesInSystem = 4;
// Groups hold two staves or more, so a system holds two at most.
inline constexpr int kMostGroupsInSystem = kMostStavesInSystem / 2;
inline constexpr int kMostLinesInStave = 9;
inline constexpr std::int16_t kMostBars = 64;
// A tablature stave's line spacing, in thousandths of the notation stave's.
inline constexpr std::int16_t kDefaultTabSpacing = 1500;
inline constexpr std::int16_t kLeastTabSpacing = 500;
inline constexpr std::int16_t kMostTabSpacing = 4000;

// Staves of a system joined by a brace or a bracket of their own (0-based, first to last), such
// as a piano's grand staff under a voice.
struct StaveGroup {
    std::int16_t First = 0;
    std::int16_t Last = 0;
    SystemJoin Join = SystemJoin::Brace;

    bool operator==(const StaveGroup&) const = default;
};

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
    // The staves a brace holds, counted from 1 at the top; 0 and 0 for every stave.
    std::int16_t BraceFirst = 0;
    std::int16_t BraceLast = 0;
    BarLineSpan BarLines = BarLineSpan::FollowJoin;
    // Thousandths of the notation stave's line spacing.
    std::int16_t TabSpacing = kDefaultTabSpacing;
    // The bar lines' pen; 0 for the engraved proportion to the staff lines (BarLinePenWidth).
    Distance BarLineWidth = 0;
    // Groups of staves with their own join, as the system's text gives them; none for a system
    // joined as a whole by `Join` (and `BraceFirst` to `BraceLast`).
    std::array<StaveGroup, kMostGroupsInSystem> Groups{};
    std::int16_t GroupCount = 0;
    // The clefs on the first system of each page only, rather than on every system.
    bool ClefsFirstOnly = false;

    bool operator==(const StaffStyle&) const = default;
};

// The system as text, as the settings file and korvel-export write it: each stave's line count,
// "t" after a tablature stave and ":" with its size after a smaller one, joined by "+", with a
// group of staves in braces or brackets: "5", "5+5", "5+6t", "5:0.75+{5+5}", "[5+5]+{5+5}".
std::string FormatSystem(const StaffStyle& style);
// Reads `text` into the staves and groups of `style` (the rest stays, and each stave keeps its
// clef where it can still carry it); false, leaving `style` as it was, unless it holds 1 to 4
// staves of 1 to 9 lines, sizes of 0.5 to 1, and groups of two staves or more, neither nested nor
// left open. Blanks around the parts are allowed.
bool ParseSystem(StaffStyle& style, std::string_view text);

// The staves joined by a brace or a bracket of their own: the style's groups, or else the
// system's own brace (over `BraceFirst` to `BraceLast`) or bracket (over every stave).
std::vector<StaveGroup> JoinedGroups(const StaffStyle& style);
// False for a system with groups of its own that is also braced or bracketed as a whole: its
// join can only be the system line or none.
bool JoinFitsGroups(const StaffStyle& style);

// A clef's word in the settings file and korvel-export: "none", "treble", "bass", "alto", "tenor",
// "treble8", "bass8", "percussion".
std::string_view ClefWord(Clef clef);
std::optional<Clef> ClefNamed(std::string_view word);
// The clefs of the system's staves as text, their words joined by "+" ("treble+bass"); "" when
// no stave has one.
std::string FormatClefs(const StaffStyle& style);
// Reads "treble+bass" into the clefs of the first staves, the others getting none; false, leaving
// `style` as it was, unless it holds known words for no more staves than the system has. Whether
// each stave can carry its clef is StaveClefFit's to say.
bool ParseClefs(StaffStyle& style, std::string_view text);
// Whether any stave of the system has a clef.
bool HasClefs(const StaffStyle& style);
// Whether a stave can carry its clef: a tablature stave has its "TAB" and no clef, and a stave
// of fewer than five lines takes only the percussion clef.
enum class ClefFit { Fits, OnTablature, TooFewLines };
ClefFit StaveClefFit(const StaveKind& stave);
// The first stave of the system (0-based) that cannot carry its clef, or -1 when all can.
int FirstRefusedClef(const StaffStyle& style);
// Where the clefs are printed: "every" system or the "first" of each page.
std::string_view ClefsOnWord(bool firstOnly);
std::optional<bool> ClefsOnNamed(std::string_view word);

// The join's word in the settings file and korvel-export: "none", "line", "brace", "bracket".
std::string_view JoinWord(SystemJoin join);
std::optional<SystemJoin> JoinNamed(std::string_view word);

// The bar lines' word: "join", "system", "staves", "between".
std::string_view BarLineWord(BarLineSpan span);
std::optional<BarLineSpan> BarLineNamed(std::string_view word);

// The staves a brace holds as text: "1-2", or "" for every stave.
std::string FormatBraceStaves(const StaffStyle& style);
// Reads "2-3" (or "2" for one stave, or "" for all) into the brace's staves; false, leaving
// `style` as it was, unless the first is 1 to 4 and the last no less than it and no more than 4.
bool ParseBraceStaves(StaffStyle& style, std::string_view text);
// The first and last stave the brace holds, 0-based, within the system's staves.
struct StaveRange {
    int first;
    int last;
};
StaveRange BracedStaves(const StaffStyle& style);

// The tablature spacing as a ratio with up to three decimals: "1.5", "1.25". A comma serves as
// the decimal point. False, with `thousandths` untouched, outside 0.5 to 4.
std::string FormatTabSpacing(std::int16_t thousandths);
bool ParseTabSpacing(std::string_view text, std::int16_t& thousandths);

// The presets a musician chooses from, in the order the Staff Style dialog lists them.
struct StaffPreset {
    std::string_view name;     // as the dialog lists it, in English: "Piano"
    std::string_view keyword;  // as korvel-export takes it: "piano"
    // The style at the default line spacing of 2 mm, measured from top line to top line.
    StaffStyle style;
};
// Every preset but Custom, which is whatever the user sets.
std::span<const StaffPreset> StaffPresets();
// The preset's style for `design`: its staves set apart by the preset's room in line spaces of
// the design, measured as the design measures. The rest of the design's style (bar lines'
// width, tablature spacing) is kept.
StaffStyle PresetStyle(const StaffPreset& preset, const ManuscriptDesign& design);
// The space inside a system that sets its staves the presets' room apart in `design`: six line
// spaces under a notation stave, measured as the design measures.
Distance PresetSystemSpace(const ManuscriptDesign& design);
// The preset the style of `design` is, if any.
const StaffPreset* PresetOf(const ManuscriptDesign& design);
