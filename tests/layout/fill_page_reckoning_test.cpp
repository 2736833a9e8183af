// Both Fill page buttons against a reckoning of their own, made here from the staves' line counts
// and the rules a musician reads in the help book, over papers, margins, every preset, three
// line spacings and both ways of measuring; and no Fill page result prints a system short of a
// line or of its marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "layout/fill_page.h"
#include "layout/stave_geometry.h"
#include "layout/system_marks.h"

namespace {

// What the help book says of a system, worked out from its staves alone.
struct Reckoning {
    std::int64_t height;  // top line of the first stave to the bottom line of the last
    std::int64_t inside;  // the room between two staves of a system
    std::int64_t least;   // the least room Fill page leaves between systems
    int lines;            // lines a system
    bool classic;
};

Reckoning Reckon(const StaffPreset& preset, std::int64_t lineSpace) {
    Reckoning r{};
    const StaffStyle& style = preset.style;
    for (int stave = 0; stave < style.StaveCount; ++stave) {
        // Tablature lines are half as far apart again as the notation stave's.
        const std::int64_t spacing = style.Staves[stave].Tablature ? lineSpace * 3 / 2 : lineSpace;
        r.height += (style.Staves[stave].Lines - 1) * spacing;
        r.lines += style.Staves[stave].Lines;
    }
    // Six line spaces between the staves of a preset's system.
    r.inside = style.StaveCount > 1 ? 6 * lineSpace : 0;
    r.height += (style.StaveCount - 1) * r.inside;
    // A quarter more between systems, rounded up; a line space between single staves.
    r.least = std::max(lineSpace, (r.inside * 5 + 3) / 4);
    r.classic = preset.keyword == "single";
    return r;
}

struct Page {
    const char* name;
    Distance height;
};

constexpr Page kPages[] = {{"A4", 297000}, {"Letter", 279400}};
constexpr Distance kLineSpaces[] = {1750, 2000, 2500};

// The design of a preset whose systems stand exactly the least room apart.
ManuscriptDesign DesignOf(const StaffPreset& preset, Distance lineSpace, std::int16_t measure,
                          const Reckoning& r) {
    ManuscriptDesign design;
    design.BetweenLines = lineSpace;
    design.AddStaffWidth = measure;
    design.Style = PresetStyle(preset, design);
    design.BetweenStaves = static_cast<Distance>(measure == 1 ? r.least : r.height + r.least);
    return design;
}

struct Drawn {
    int lines = 0;
    int systemLines = 0;
    std::int64_t lowest = 0;  // micrometres below the top edge, to the hundredth
};

Drawn DrawnOf(const ManuscriptDesign& design, const PaperSize& page) {
    Drawn drawn;
    for (const StaveLine& line : StaveLines(design, page, {0, 0})) {
        ++drawn.lines;
        drawn.lowest = std::max<std::int64_t>(drawn.lowest, -std::int64_t{line.y} * 10);
    }
    for (const MarkPath& mark : SystemMarks(design, page, {0, 0}))
        drawn.systemLines += mark.kind == MarkKind::SystemLine;
    return drawn;
}

// Every system whole: all its lines, its system line when it is joined, nothing below the limit.
void ExpectWholeSystems(const ManuscriptDesign& design, const PaperSize& page, const Reckoning& r,
                        std::int64_t systems, const std::string& name) {
    const Drawn drawn = DrawnOf(design, page);
    EXPECT_EQ(drawn.lines, systems * r.lines) << name;
    const bool joined = design.Style.Join != SystemJoin::None && design.Style.StaveCount > 1;
    EXPECT_EQ(drawn.systemLines, joined ? systems : 0) << name;
    // Within the half hundredth a drawn position is rounded by.
    EXPECT_LE(drawn.lowest, std::int64_t{page.Height} - design.MarginBottom + 5) << name;
    EXPECT_TRUE(StavesFitPage(page, design)) << name;
}

TEST(FillPageReckoning, BothButtonsAgreeWithTheReckoningAndDrawEverySystemWhole) {
    for (const Page& paper : kPages) {
        for (const StaffPreset& preset : StaffPresets()) {
            for (const Distance lineSpace : kLineSpaces) {
                for (const std::int16_t measure : {std::int16_t{0}, std::int16_t{1}}) {
                    const Reckoning r = Reckon(preset, lineSpace);
                    // The classic margins, a deep bottom margin, and one that five systems
                    // the least room apart fill exactly, their last line on the limit.
                    const std::int64_t exact = paper.height - 25400 - (5 * r.height + 4 * r.least);
                    for (const std::int64_t bottom :
                         {std::int64_t{25400}, std::int64_t{43600}, exact}) {
                        if (bottom < 0) {
                            continue;  // five such systems are taller than the page
                        }
                        const std::string name = std::string(preset.keyword) + " on " + paper.name +
                                                 ", " + std::to_string(lineSpace) +
                                                 " um, measured " + (measure ? "bottom" : "top") +
                                                 " to top, bottom margin " + std::to_string(bottom);
                        SCOPED_TRACE(name);
                        const PaperSize page{210000, paper.height};
                        ManuscriptDesign design = DesignOf(preset, lineSpace, measure, r);
                        design.MarginBottom = static_cast<Distance>(bottom);
                        ASSERT_EQ(SystemHeight(design), r.height);
                        const std::int64_t usable = paper.height - 25400 - bottom;

                        // Fill page beside the number: as many as fit the least room apart.
                        ManuscriptDesign counted = design;
                        ASSERT_TRUE(FillStaves(counted, page));
                        const std::int64_t fit = (usable + r.least) / (r.height + r.least);
                        ASSERT_EQ(counted.NumberStaves, fit);
                        if (bottom == exact) {
                            EXPECT_EQ(fit, 5);
                        }
                        ExpectWholeSystems(counted, page, r, fit, "by number");

                        // Beside the space, with that number: kept (but for the classic stave's
                        // own count of a stave to five line spaces), spread no closer than the
                        // least room, and drawn whole.
                        const std::int64_t classicCap = usable / (5 * lineSpace);
                        const std::int64_t kept = r.classic ? std::min(fit, classicCap) : fit;
                        ManuscriptDesign spread = counted;
                        if (kept < 2) {
                            EXPECT_FALSE(FillSpace(spread, page));
                            continue;
                        }
                        ASSERT_TRUE(FillSpace(spread, page));
                        EXPECT_EQ(spread.NumberStaves, kept);
                        const std::int64_t room = (usable - kept * r.height) / (kept - 1);
                        EXPECT_EQ(RoomBetweenSystems(spread), room);
                        EXPECT_GE(room, r.least);
                        ExpectWholeSystems(spread, page, r, kept, "by space");

                        // The space it gave counts the same number again.
                        ManuscriptDesign again = spread;
                        ASSERT_TRUE(FillStaves(again, page));
                        EXPECT_EQ(again.NumberStaves, kept);

                        // Asked for more than fit, it gives as many as fit the least room apart.
                        ManuscriptDesign many = design;
                        many.NumberStaves = 500;
                        ASSERT_TRUE(FillSpace(many, page));
                        EXPECT_EQ(many.NumberStaves, r.classic ? classicCap : fit);
                        ExpectWholeSystems(many, page, r, many.NumberStaves, "capped");
                    }
                }
            }
        }
    }
}

}  // namespace
