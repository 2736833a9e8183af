// Systems of several staves on A4 and Letter: where each preset's lines fall, what Fill page
// makes of them, and the boxes of the marks that join and divide them.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "layout/fill_page.h"
#include "layout/stave_geometry.h"
#include "layout/system_marks.h"
#include "support/preset_design.h"

namespace {

constexpr PaperSize kA4{210000, 297000};
constexpr PaperSize kLetter{215900, 279400};

// A drawn position in hundredths of a millimetre back to micrometres down the page.
std::int64_t Down(std::int32_t y) {
    return -std::int64_t{y} * 10;
}

struct PresetPage {
    const char* preset;
    const char* page;
    std::int16_t systems;        // Fill page's count, asked for twelve
    Distance betweenSystems;     // and the space it gives, top line to top line
    std::vector<Distance> tops;  // each stave's top line in the first system
    std::vector<int> lines;      // and its number of lines
};

// Reckoned by hand at 2 mm between lines, 25.4 mm margins: A4 leaves 246.2 mm, Letter 228.6 mm.
// A system of several staves has 12 mm (six line spaces) inside and at least 15 mm, a quarter
// more, between systems: it counts as many systems as (usable + 15) / (height + 15) and spreads
// them with (usable - count x height) / (count - 1) between them. Tablature lines are 3 mm
// apart. A classic stave counts one stave for every five line spaces; every single stave of
// another style as many as fit with one line space between them.
TEST(SystemGeometry, EveryPresetFillsA4AndLetterWithItsLinesInPlace) {
    const std::vector<Distance> one{25400};
    const std::vector<Distance> two{25400, 45400};
    const std::vector<Distance> three{25400, 45400, 65400};
    const std::vector<Distance> four{25400, 45400, 65400, 85400};
    const PresetPage rows[] = {
        // 8 mm staves: (246.2 - 96) / 11 = 13.654 mm between them.
        {"single", "A4", 12, 8000 + 13654, one, {5}},
        {"single", "Letter", 12, 8000 + 12054, one, {5}},
        // 28 mm grand staves: 261.2 / 43 = 6 on A4, (246.2 - 168) / 5 = 15.64 mm apart.
        {"piano", "A4", 6, 28000 + 15640, two, {5, 5}},
        {"piano", "Letter", 5, 28000 + 22150, two, {5, 5}},
        // 48 mm organ systems.
        {"organ", "A4", 4, 48000 + 18066, three, {5, 5, 5}},
        {"organ", "Letter", 3, 48000 + 42300, three, {5, 5, 5}},
        // 8 mm, 12 mm, then 15 mm of tablature: 35 mm.
        {"notation-tab", "A4", 5, 35000 + 17800, two, {5, 6}},
        {"notation-tab", "Letter", 4, 35000 + 29533, two, {5, 6}},
        // 15 mm of tablature; 9 mm for the bass.
        {"guitar-tab", "A4", 12, 15000 + 6018, one, {6}},
        {"guitar-tab", "Letter", 12, 15000 + 4418, one, {6}},
        {"bass-tab", "A4", 12, 9000 + 12563, one, {4}},
        {"bass-tab", "Letter", 12, 9000 + 10963, one, {4}},
        // 68 mm choir systems: 261.2 / 83 = 3 on A4.
        {"choir", "A4", 3, 68000 + 21100, four, {5, 5, 5, 5}},
        {"choir", "Letter", 2, 68000 + 92600, four, {5, 5, 5, 5}},
        {"percussion", "A4", 12, 22381, one, {1}},
        {"percussion", "Letter", 12, 20781, one, {1}},
    };
    for (const PresetPage& row : rows) {
        const std::string name = std::string(row.preset) + " on " + row.page;
        const PaperSize page = std::string(row.page) == "A4" ? kA4 : kLetter;
        ManuscriptDesign design = PresetDesign(row.preset);
        design.NumberStaves = 12;
        ASSERT_TRUE(FillSpace(design, page)) << name;
        EXPECT_EQ(design.NumberStaves, row.systems) << name;
        EXPECT_EQ(design.BetweenStaves, row.betweenSystems) << name;
        EXPECT_TRUE(StavesFitPage(page, design)) << name;

        ManuscriptDesign counted = design;
        counted.NumberStaves = 1;
        ASSERT_TRUE(FillStaves(counted, page)) << name;
        EXPECT_EQ(counted.NumberStaves, row.systems) << name << ": both Fill pages agree";

        const std::vector<StaveLine> lines = StaveLines(design, page, {0, 0});
        int perSystem = 0;
        for (int count : row.lines)
            perSystem += count;
        EXPECT_EQ(static_cast<int>(lines.size()), row.systems * perSystem) << name;
        int joined = 0;
        for (const MarkPath& mark : SystemMarks(design, page, {0, 0})) {
            joined += mark.kind == MarkKind::SystemLine;
        }
        EXPECT_EQ(joined, design.Style.Join == SystemJoin::None ? 0 : row.systems)
            << name << ": every system is joined, the last too";
        std::size_t at = 0;
        for (std::size_t stave = 0; stave < row.tops.size(); ++stave) {
            for (int line = 0; line < row.lines[stave]; ++line, ++at) {
                ASSERT_LT(at, lines.size()) << name;
                const Distance spacing = design.Style.Staves[stave].Tablature ? 3000 : 2000;
                EXPECT_EQ(Down(lines[at].y), row.tops[stave] + line * spacing)
                    << name << ", stave " << stave << ", line " << line;
                EXPECT_EQ(lines[at].xStart, 2540) << name;
                EXPECT_EQ(lines[at].xEnd, page.Width / 10 - 2540) << name;
            }
        }
        if (row.systems > 1) {
            // Drawn to the nearest hundredth of a millimetre.
            EXPECT_EQ(Down(lines[at].y), (25400 + row.betweenSystems + 5) / 10 * 10)
                << name << ": second system";
        }
    }
}

TEST(SystemGeometry, BottomToTopSpacesRunFromAStavesBottomLine) {
    ManuscriptDesign design = PresetDesign("notation-tab");
    design.AddStaffWidth = 1;
    design.Style.SystemSpace = 5000;
    design.BetweenStaves = 15000;
    // Tablature lines 3 mm apart: five spaces are 15 mm.
    EXPECT_EQ(SystemHeight(design), 8000 + 5000 + 15000);
    EXPECT_EQ(SystemPitch(design), 28000 + 15000);
    const std::vector<StaveLine> lines = StaveLines(design, kA4, {0, 0});
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(Down(lines[5].y), 25400 + 8000 + 5000) << "the tablature stave's top line";
    EXPECT_EQ(Down(lines[6].y), 25400 + 8000 + 5000 + 3000) << "its second line";
    EXPECT_EQ(Down(lines[11].y), 25400 + 43000) << "the second system's top line";
}

// Each kind of mark's box on a page of one system, in micrometres: left, top, right, bottom.
struct Box {
    std::int64_t left = LLONG_MAX, top = LLONG_MAX, right = LLONG_MIN, bottom = LLONG_MIN;
    int paths = 0;
    void Take(TPoint point) {
        left = std::min<std::int64_t>(left, point.x * 10);
        right = std::max<std::int64_t>(right, point.x * 10);
        top = std::min(top, Down(point.y));
        bottom = std::max(bottom, Down(point.y));
    }
};

std::map<MarkKind, Box> MarkBoxes(ManuscriptDesign design) {
    design.NumberStaves = 1;
    std::map<MarkKind, Box> boxes;
    for (const MarkPath& mark : SystemMarks(design, kA4, {0, 0})) {
        Box& box = boxes[mark.kind];
        ++box.paths;
        box.Take(mark.start);
        for (const MarkStep& step : mark.steps) {
            box.Take(step.end);
            if (step.curve) {
                box.Take(step.control1);
                box.Take(step.control2);
            }
        }
    }
    return boxes;
}

TEST(SystemMarks, JoinsBarsAndTabSitWhereTheDesignPutsThem) {
    struct Row {
        const char* preset;
        MarkKind kind;
        int paths;
        Box box;
    };
    const Row rows[] = {
        // From the first stave's top line to the second's bottom one, at the left margin.
        {"piano", MarkKind::SystemLine, 1, {25400, 25400, 25400, 53400}},
        // An eighth of the system's 28 mm wide, half a line space left of the system line.
        {"piano", MarkKind::Brace, 1, {20900, 25400, 24400, 53400}},
        // Four equal bars through both staves, the last at the right margin.
        {"piano", MarkKind::BarLine, 4, {65200, 25400, 184600, 53400}},
        // One outline half a line space thick, its bar from 23.4 to 24.4 mm; its hooks leave the
        // bar at its full width half a line space beyond the outer lines and taper to points a
        // further half line space out, 1.75 line spaces right of the bar's middle.
        {"choir", MarkKind::Bracket, 1, {23400, 23400, 27400, 95400}},
        // The organ's brace holds its two manual staves; the system line joins the pedal's too.
        {"organ", MarkKind::Brace, 1, {20900, 25400, 24400, 53400}},
        {"organ", MarkKind::SystemLine, 1, {25400, 25400, 25400, 73400}},
        // Through the manuals, and the pedal stave on its own: two lines a bar.
        {"organ", MarkKind::BarLine, 8, {65200, 25400, 184600, 73400}},
        // Each of the choir's staves barred on its own.
        {"choir", MarkKind::BarLine, 16, {65200, 25400, 184600, 93400}},
        {"choir", MarkKind::SystemLine, 1, {25400, 25400, 25400, 93400}},
        // Three letters in thirds of the tablature stave's 15 mm (lines 3 mm apart), a tenth of
        // a third inset: 4 mm tall and 3 mm wide.
        {"notation-tab", MarkKind::TabLetter, 7, {26400, 45900, 29400, 59900}},
        {"guitar-tab", MarkKind::TabLetter, 7, {26400, 25900, 29400, 39900}},
        // A single line's bar lines cross it by a line space each way.
        {"percussion", MarkKind::BarLine, 4, {65200, 23400, 184600, 27400}},
    };
    for (const Row& row : rows) {
        ManuscriptDesign design = PresetDesign(row.preset);
        design.Style.Bars = 4;
        const auto boxes = MarkBoxes(design);
        const auto found = boxes.find(row.kind);
        ASSERT_NE(found, boxes.end()) << row.preset << " mark " << static_cast<int>(row.kind);
        const Box& box = found->second;
        const std::string name =
            std::string(row.preset) + " mark " + std::to_string(static_cast<int>(row.kind));
        EXPECT_EQ(box.paths, row.paths) << name;
        EXPECT_EQ(box.left, row.box.left) << name;
        EXPECT_EQ(box.top, row.box.top) << name;
        EXPECT_EQ(box.right, row.box.right) << name;
        EXPECT_EQ(box.bottom, row.box.bottom) << name;
    }
}

// The spans each bar line covers, in micrometres below the page's top edge, for a system of a
// five-line stave over two more, 12 mm apart: 25.4 to 33.4, 45.4 to 53.4 and 65.4 to 73.4 mm.
TEST(SystemMarks, BarLinesCrossWhatTheJoinOrTheChoiceHolds) {
    using Spans = std::vector<std::pair<std::int64_t, std::int64_t>>;
    const struct {
        const char* name;
        const char* system;
        SystemJoin join;
        const char* brace;
        BarLineSpan span;
        Spans spans;
    } rows[] = {
        {"a brace holds all",
         "5+5+5",
         SystemJoin::Brace,
         "",
         BarLineSpan::FollowJoin,
         {{25400, 73400}}},
        {"a brace holds the lower two",
         "5+5+5",
         SystemJoin::Brace,
         "2-3",
         BarLineSpan::FollowJoin,
         {{25400, 33400}, {45400, 73400}}},
        {"a bracket",
         "5+5+5",
         SystemJoin::Bracket,
         "",
         BarLineSpan::FollowJoin,
         {{25400, 33400}, {45400, 53400}, {65400, 73400}}},
        {"a system line",
         "5+5+5",
         SystemJoin::Line,
         "",
         BarLineSpan::FollowJoin,
         {{25400, 33400}, {45400, 53400}, {65400, 73400}}},
        {"through the system",
         "5+5+5",
         SystemJoin::Bracket,
         "",
         BarLineSpan::System,
         {{25400, 73400}}},
        {"each stave under a brace",
         "5+5+5",
         SystemJoin::Brace,
         "",
         BarLineSpan::EachStave,
         {{25400, 33400}, {45400, 53400}, {65400, 73400}}},
        {"between the staves only",
         "5+5+5",
         SystemJoin::Bracket,
         "",
         BarLineSpan::BetweenStaves,
         {{33400, 45400}, {53400, 65400}}},
        // A group of the system's own is barred through, brace or bracket; the staves outside
        // it each on their own.
        {"a voice over a braced piano",
         "5+{5+5}",
         SystemJoin::Line,
         "",
         BarLineSpan::FollowJoin,
         {{25400, 33400}, {45400, 73400}}},
        {"a bracketed pair over a stave",
         "[5+5]+5",
         SystemJoin::None,
         "",
         BarLineSpan::FollowJoin,
         {{25400, 53400}, {65400, 73400}}},
        {"a group's staves each on their own",
         "5+{5+5}",
         SystemJoin::Line,
         "",
         BarLineSpan::EachStave,
         {{25400, 33400}, {45400, 53400}, {65400, 73400}}},
        // The brace key says nothing where the system's text has groups.
        {"the text's group over the brace key",
         "{5+5}+5",
         SystemJoin::Line,
         "2-3",
         BarLineSpan::FollowJoin,
         {{25400, 53400}, {65400, 73400}}},
    };
    for (const auto& row : rows) {
        ManuscriptDesign design;
        design.NumberStaves = 1;
        ASSERT_TRUE(ParseSystem(design.Style, row.system)) << row.name;
        design.Style.SystemSpace = 20000;
        design.Style.Bars = 2;
        design.Style.Join = row.join;
        design.Style.BarLines = row.span;
        ASSERT_TRUE(ParseBraceStaves(design.Style, row.brace));
        Spans spans;
        for (const MarkPath& mark : SystemMarks(design, kA4, {0, 0})) {
            if (mark.kind == MarkKind::BarLine && mark.start.x == 18460) {
                ASSERT_EQ(mark.steps.size(), 1u) << row.name;
                spans.emplace_back(Down(mark.start.y), Down(mark.steps[0].end.y));
            }
        }
        EXPECT_EQ(spans, row.spans) << row.name;
    }
}

// Two bracketed voices over a piano, staves 20 mm apart from 25.4 mm down, 2 mm line spaces: the
// bracket holds the voices, 25.4 to 53.4 mm, its hooks rising half a line space and tipping a
// half more beyond them (23.4 to 55.4 mm) and reaching 2 mm over the staves' start; the brace
// holds the piano, 65.4 to 93.4 mm, its right end half a line space left of the system line, which
// runs through all four.
TEST(SystemMarks, EachGroupHasItsOwnBraceOrBracket) {
    ManuscriptDesign design;
    ASSERT_TRUE(ParseSystem(design.Style, "[5+5]+{5+5}"));
    design.Style.SystemSpace = 20000;
    design.Style.Join = SystemJoin::Line;
    const auto boxes = MarkBoxes(design);
    ASSERT_EQ(boxes.count(MarkKind::Brace), 1u);
    ASSERT_EQ(boxes.count(MarkKind::Bracket), 1u);
    const Box& brace = boxes.at(MarkKind::Brace);
    EXPECT_EQ(brace.top, 65400);
    EXPECT_EQ(brace.bottom, 93400);
    EXPECT_EQ(brace.right, 24400);
    const Box& bracket = boxes.at(MarkKind::Bracket);
    EXPECT_EQ(bracket.top, 23400);
    EXPECT_EQ(bracket.bottom, 55400);
    EXPECT_EQ(bracket.right, 27400);
    const Box& line = boxes.at(MarkKind::SystemLine);
    EXPECT_EQ(line.top, 25400);
    EXPECT_EQ(line.bottom, 93400);
}

// Bar lines and the system line are a thin bar line's weight: the staff line's widened by 16 to
// 13, unless the style sets their width; the staff lines keep theirs.
TEST(SystemMarks, BarLinesAreALittleHeavierThanStaffLines) {
    const struct {
        Distance lineWidth;
        Distance barLineWidth;
        std::int32_t pen;      // hundredths of a millimetre
    } rows[] = {{150, 0, 18},  // 184.6 µm: 0.18 mm
                {130, 0, 16},
                {300, 0, 37},
                {150, 500, 50},
                {0, 0, 0}};
    for (const auto& row : rows) {
        ManuscriptDesign design = PresetDesign("piano");
        design.NumberStaves = 1;
        design.LineWidth = row.lineWidth;
        design.Style.Bars = 2;
        design.Style.BarLineWidth = row.barLineWidth;
        for (const MarkPath& mark : SystemMarks(design, kA4, {0, 0})) {
            if (mark.kind == MarkKind::BarLine || mark.kind == MarkKind::SystemLine) {
                EXPECT_EQ(mark.penWidth, row.pen) << row.lineWidth << " " << row.barLineWidth;
            }
        }
        EXPECT_EQ(StavePenWidth(design), row.lineWidth / 10);
    }
}

TEST(SystemMarks, OnlyWholeSystemsAreMarkedAndNothingLeavesThePage) {
    ManuscriptDesign design = PresetDesign("choir");
    design.NumberStaves = 4;  // the fourth system runs past the bottom margin
    design.BetweenStaves = 75000;
    design.Style.Bars = 2;
    int systemLines = 0;
    for (const MarkPath& mark : SystemMarks(design, kA4, {0, 0})) {
        systemLines += mark.kind == MarkKind::SystemLine;
        EXPECT_LT(Down(mark.start.y), 297000 - 25400);
    }
    EXPECT_EQ(systemLines, 3);

    design.MarginLeft = 1000;  // no room for the bracket left of the system line
    for (const MarkPath& mark : SystemMarks(design, kA4, {0, 0})) {
        EXPECT_NE(mark.kind, MarkKind::Bracket);
        EXPECT_GE(mark.start.x, 0);
    }
    ManuscriptDesign piano = PresetDesign("piano");
    piano.MarginLeft = 2000;  // the brace narrows to the room there is
    const auto boxes = MarkBoxes(piano);
    ASSERT_TRUE(boxes.count(MarkKind::Brace));
    EXPECT_EQ(boxes.at(MarkKind::Brace).left, 0);
}

TEST(SystemMarks, TheClassicDesignHasNone) {
    ManuscriptDesign design;
    design.NumberStaves = 12;
    EXPECT_TRUE(SystemMarks(design, kA4, {0, 0}).empty());
}

}  // namespace
