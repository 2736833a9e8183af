// Clefs as the page records them, measured against the staff lines recorded beside them: each
// clef on its own line in engraving's place, at every line spacing, and none where none is due.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "drawing/staff_paper.h"
#include "layout/staff_style.h"
#include "platform/draw/dc.h"
#include "platform/draw/music_font.h"
#include "platform/draw/page_drawing_p.h"
#include "support/case_names.h"
#include "support/scoped_environment.h"

namespace {

constexpr PaperSize kA4{210000, 297000};

// A box in hundredths of a millimetre, y downward.
struct Box {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    void Take(const PagePoint& point) {
        left = std::min<double>(left, point.x);
        right = std::max<double>(right, point.x);
        top = std::min<double>(top, point.y);
        bottom = std::max<double>(bottom, point.y);
    }
    double Height() const { return bottom - top; }
    double MiddleY() const { return (top + bottom) / 2; }
    double MiddleX() const { return (left + right) / 2; }
};

// What a page drew: the staff lines' rows, and each filled outline's figures.
struct DrawnPage {
    std::vector<double> lineRows;
    std::vector<std::vector<Box>> outlines;  // each outline's figures
    std::vector<Box> outlineBoxes;
};

DrawnPage Draw(const ManuscriptDesign& design) {
    const PageDrawing drawing = RecordPage([&design](TDC& dc) { DrawStaveLines(dc, design, kA4); });
    DrawnPage page;
    for (const DrawnItem& item : drawing.items) {
        const DrawnPath& path = std::get<DrawnPath>(item);
        if (!path.filled) {
            const PathStep& last = path.steps.back();
            if (path.steps.size() == 2 && last.End().y == path.steps.front().End().y &&
                last.End().x - path.steps.front().End().x > 10000) {
                page.lineRows.push_back(last.End().y);
            }
            continue;
        }
        std::vector<Box> figures;
        Box whole;
        for (const PathStep& step : path.steps) {
            if (step.kind == PathStep::Kind::MoveTo)
                figures.emplace_back();
            const int points = step.kind == PathStep::Kind::CurveTo ? 3 : 1;
            for (int at = 0; at < points; ++at) {
                figures.back().Take(step.points[at]);
                whole.Take(step.points[at]);
            }
        }
        page.outlines.push_back(figures);
        page.outlineBoxes.push_back(whole);
    }
    return page;
}

struct ClefCase {
    std::string name;
    Clef clef;
    std::int16_t lines;
    Distance between;  // micrometres
};

class ClefPlace : public testing::TestWithParam<ClefCase> {};

// One system of one stave; the left margin is 25.4 mm.
ManuscriptDesign OneStave(const ClefCase& row) {
    ManuscriptDesign design{.NumberStaves = 1, .BetweenLines = row.between};
    design.Style.Staves[0] = {.Lines = row.lines, .StartClef = row.clef};
    return design;
}

TEST_P(ClefPlace, SitsOnItsLineAsEngraved) {
    const ClefCase& row = GetParam();
    const DrawnPage page = Draw(OneStave(row));
    ASSERT_EQ(page.lineRows.size(), static_cast<std::size_t>(row.lines));
    const double space = row.between / 10.0;  // in hundredths
    const auto line = [&](int fromTop) { return page.lineRows[fromTop]; };
    const bool octave = row.clef == Clef::TrebleOctaveDown || row.clef == Clef::BassOctaveDown;
    ASSERT_EQ(page.outlines.size(), octave ? 2u : 1u) << "the clef, and its 8";
    const Box clef = page.outlineBoxes[0];
    // Engraving's gap of 0.8 line spaces between the stave's start and the clef.
    EXPECT_NEAR(clef.left, 2540 + 0.8 * space, 1.0);
    switch (row.clef) {
        case Clef::Treble:
        case Clef::TrebleOctaveDown: {
            // Its curl winds round the second line from the bottom: a small inner figure spans
            // it, and the clef stands out above and below the stave.
            const bool curled = std::any_of(
                page.outlines[0].begin(), page.outlines[0].end(), [&](const Box& figure) {
                    return figure.Height() < 1.5 * space && figure.top < line(3) &&
                           figure.bottom > line(3) &&
                           std::abs(figure.MiddleY() - line(3)) < 0.3 * space;
                });
            EXPECT_TRUE(curled);
            EXPECT_GT(line(0) - clef.top, 1.25 * space);
            EXPECT_LT(line(0) - clef.top, 2.25 * space);
            EXPECT_GT(clef.bottom - line(4), 1.0 * space);
            EXPECT_LT(clef.bottom - line(4), 2.0 * space);
            break;
        }
        case Clef::Bass:
        case Clef::BassOctaveDown: {
            // Its two dots stand either side of the fourth line from the bottom, half a space
            // from it, right of the clef's body.
            std::vector<Box> dots;
            for (const Box& figure : page.outlines[0])
                if (figure.Height() < 0.6 * space)
                    dots.push_back(figure);
            ASSERT_EQ(dots.size(), 2u);
            std::sort(dots.begin(), dots.end(),
                      [](const Box& a, const Box& b) { return a.top < b.top; });
            EXPECT_NEAR(dots[0].MiddleY(), line(1) - 0.5 * space, 0.1 * space);
            EXPECT_NEAR(dots[1].MiddleY(), line(1) + 0.5 * space, 0.1 * space);
            EXPECT_GT(dots[0].left, clef.MiddleX());
            break;
        }
        case Clef::Alto:
        case Clef::Tenor: {
            // Centred on its line (the middle, or the fourth from the bottom), four spaces high.
            const int on = row.clef == Clef::Alto ? 2 : 1;
            EXPECT_NEAR(clef.MiddleY(), line(on), 0.05 * space);
            EXPECT_NEAR(clef.Height(), 4 * space, 0.1 * space);
            break;
        }
        case Clef::Percussion:
            EXPECT_NEAR(clef.MiddleY(), (line(0) + line(row.lines - 1)) / 2, 0.05 * space);
            EXPECT_NEAR(clef.Height(), 2 * space, 0.1 * space);
            break;
        case Clef::None:
            break;
    }
    if (octave) {
        // The 8 stands under the clef, centred on it, smaller than a staff space and a half.
        const Box eight = page.outlineBoxes[1];
        EXPECT_GT(eight.top, clef.bottom);
        EXPECT_LT(eight.top - clef.bottom, 0.3 * space);
        EXPECT_NEAR(eight.MiddleX(), clef.MiddleX(), 0.2 * space);
        EXPECT_LT(eight.Height(), 1.5 * space);
    }
}

std::vector<ClefCase> ClefCases() {
    const struct {
        const char* word;
        Clef clef;
        std::int16_t lines;
    } kinds[] = {
        {"treble", Clef::Treble, 5},
        {"bass", Clef::Bass, 5},
        {"alto", Clef::Alto, 5},
        {"tenor", Clef::Tenor, 5},
        {"treble8", Clef::TrebleOctaveDown, 5},
        {"bass8", Clef::BassOctaveDown, 5},
        {"percussion", Clef::Percussion, 5},
        {"percussion on one line", Clef::Percussion, 1},
    };
    std::vector<ClefCase> cases;
    for (const auto& kind : kinds)
        for (const Distance between : {1500, 2000, 3175})
            cases.push_back({std::string(kind.word) + " at " + std::to_string(between) + " um",
                             kind.clef, kind.lines, between});
    return cases;
}
INSTANTIATE_TEST_SUITE_P(EachClefAndSpacing, ClefPlace, testing::ValuesIn(ClefCases()), RowName());

// Clefs on the first system of each page only leave the others bare; on every system, each
// has its own.
TEST(ClefSystems, FirstOnlyOrEverySystem) {
    ManuscriptDesign design{.NumberStaves = 4};
    design.Style.Staves[0].StartClef = Clef::Treble;
    EXPECT_EQ(Draw(design).outlines.size(), 4u);
    design.Style.ClefsFirstOnly = true;
    const DrawnPage first = Draw(design);
    ASSERT_EQ(first.outlines.size(), 1u);
    EXPECT_LT(first.outlineBoxes[0].bottom, first.lineRows[5]) << "on the first system";
}

// A page without clefs never opens the font; without the font installed a page with clefs is
// drawn with its lines alone.
TEST(ClefSystems, FontOpenedOnlyForClefsAndMissedWithoutHarm) {
    const int loadsBefore = MusicFontLoads();
    const ManuscriptDesign classic;
    EXPECT_TRUE(Draw(classic).outlines.empty());
    EXPECT_EQ(MusicFontLoads(), loadsBefore);

    ManuscriptDesign withClef = classic;
    withClef.Style.Staves[0].StartClef = Clef::Bass;
    const ScopedEnvironment noFont(
        std::vector<EnvironmentSetting>{{"KORVEL_MUSIC_FONT", "/nonexistent/emmentaler-20.otf"}});
    EXPECT_FALSE(MusicFontInstalled());
    const DrawnPage page = Draw(withClef);
    EXPECT_TRUE(page.outlines.empty());
    EXPECT_EQ(page.lineRows, Draw(classic).lineRows);
}

// A smaller stave's clef is as much smaller as its stave: a voice at three quarters of the size
// over a full stave has a treble clef three quarters as tall, standing on its own second line.
TEST(ClefSystems, ASmallerStavesClefIsAsMuchSmaller) {
    ManuscriptDesign design{.NumberStaves = 1};
    ASSERT_TRUE(ParseSystem(design.Style, "5:0.75+5"));
    design.Style.SystemSpace = 20000;
    ASSERT_TRUE(ParseClefs(design.Style, "treble+treble"));
    const DrawnPage page = Draw(design);
    ASSERT_EQ(page.outlines.size(), 2u);
    const auto height = [&](int index) {
        return page.outlineBoxes[index].bottom - page.outlineBoxes[index].top;
    };
    EXPECT_NEAR(static_cast<double>(height(0)) / height(1), 0.75, 0.01);
    const auto staveHeight = [&](int first) {
        return page.lineRows[first + 4] - page.lineRows[first];
    };
    EXPECT_NEAR(static_cast<double>(staveHeight(0)) / staveHeight(5), 0.75, 0.01);
}

// A clef its stave cannot carry is not drawn, even where a design holds one.
TEST(ClefSystems, RefusedClefsAreNotDrawn) {
    for (const StaveKind stave :
         {StaveKind{.Lines = 6, .Tablature = true, .StartClef = Clef::Treble},
          StaveKind{.Lines = 4, .StartClef = Clef::Bass},
          StaveKind{.Lines = 1, .StartClef = Clef::Treble}}) {
        ManuscriptDesign design{.NumberStaves = 1};
        design.Style.Staves[0] = stave;
        EXPECT_NE(StaveClefFit(stave), ClefFit::Fits);
        // "TAB" is stroked, so the filled outlines would be the clef's alone.
        EXPECT_TRUE(Draw(design).outlines.empty()) << stave.Lines;
    }
}

}  // namespace
