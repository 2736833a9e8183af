// The room between systems kept when a design takes another staff style.
#include "layout/system_room.h"

#include <gtest/gtest.h>

#include "layout/stave_geometry.h"

namespace {

ManuscriptDesign Styled(const ManuscriptDesign& design, const char* keyword) {
    ManuscriptDesign styled = design;
    for (const StaffPreset& preset : StaffPresets()) {
        if (preset.keyword == keyword) {
            styled.Style = PresetStyle(preset, design);
        }
    }
    return styled;
}

// Systems that would run together, or stand closer than the least gap, are moved apart just so
// far; systems that still stand apart, in either measuring mode, are left where they are.
TEST(SystemRoomTest, SystemsGrowOnlyAsFarAsTheLeastGap) {
    ManuscriptDesign classic;  // staves 20 mm apart from top to top: 12 mm between them
    ManuscriptDesign bottomToTop = classic;
    bottomToTop.AddStaffWidth = 1;
    ManuscriptDesign roomy = classic;
    roomy.BetweenStaves = 60000;
    const struct {
        const char* name;
        ManuscriptDesign before;
        const char* preset;
    } rows[] = {
        {"piano on single staves", classic, "piano"},
        {"choir on single staves", classic, "choir"},
        {"piano, bottom to top", bottomToTop, "piano"},
        {"piano with room to spare", roomy, "piano"},
        {"single staff", classic, "single"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ManuscriptDesign untouched = Styled(row.before, row.preset);
        const ManuscriptDesign after = WithStyle(row.before, untouched.Style, nullptr);
        if (RoomBetweenSystems(untouched) >= LeastSystemGap(untouched)) {
            EXPECT_EQ(after, untouched);
        } else {
            EXPECT_EQ(RoomBetweenSystems(after), LeastSystemGap(after));
        }
        EXPECT_GE(RoomBetweenSystems(after), LeastSystemGap(after));
    }
}

// The classic grand staff on the classic page: 28 mm a system, 15 mm between systems, a quarter
// more than the 12 mm inside.
TEST(SystemRoomTest, PianoOnTheClassicDesignIsFortyThreeMillimetresFromTopToTop) {
    const ManuscriptDesign classic;
    const ManuscriptDesign piano = WithStyle(classic, Styled(classic, "piano").Style, nullptr);
    EXPECT_EQ(piano.BetweenStaves, SystemHeight(piano) + 15000);
}

// Choosing a style and then the one before gives the design back as it was; any other change
// in between, or another style, takes the style afresh.
TEST(SystemRoomTest, TheStyleBeforeGivesTheDesignBack) {
    ManuscriptDesign classic;
    classic.BetweenStaves = 21000;
    const StaffStyle piano = Styled(classic, "piano").Style;
    const StyleChange change{classic, WithStyle(classic, piano, nullptr)};
    EXPECT_EQ(change.after.BetweenStaves, 43000);
    EXPECT_EQ(WithStyle(change.after, classic.Style, &change), classic);

    ManuscriptDesign edited = change.after;
    edited.MarginTop += 1000;
    const ManuscriptDesign single = WithStyle(edited, classic.Style, &change);
    EXPECT_EQ(single.BetweenStaves, 43000) << "a design changed since is not given back";
    const ManuscriptDesign choir = WithStyle(change.after, Styled(classic, "choir").Style, &change);
    EXPECT_EQ(choir.Style, Styled(classic, "choir").Style);
}

}  // namespace
