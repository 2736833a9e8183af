// The room between systems kept when a design takes another staff style.
#include "layout/system_room.h"

#include <gtest/gtest.h>

#include "layout/stave_geometry.h"

namespace {

ManuscriptDesign WithStyle(const ManuscriptDesign& design, const char* keyword) {
    ManuscriptDesign styled = design;
    for (const StaffPreset& preset : StaffPresets()) {
        if (preset.keyword == keyword) {
            styled.Style = preset.style;
        }
    }
    return styled;
}

// Systems that would run together are moved apart to the room the single staves had; systems
// that still stand apart, in either measuring mode, are left where they are.
TEST(SystemRoomTest, SystemsKeepTheRoomTheStavesHad) {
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
        ManuscriptDesign after = WithStyle(row.before, row.preset);
        const ManuscriptDesign untouched = after;
        KeepRoomBetweenSystems(row.before, after);
        const std::int64_t roomBefore = SystemPitch(row.before) - SystemHeight(row.before);
        const std::int64_t roomAfter = SystemPitch(after) - SystemHeight(after);
        if (SystemPitch(untouched) - SystemHeight(untouched) >= LeastSystemGap(untouched)) {
            EXPECT_EQ(after, untouched);
        } else {
            EXPECT_EQ(roomAfter, std::max(roomBefore, LeastSystemGap(after)));
        }
        EXPECT_GE(roomAfter, LeastSystemGap(after));
    }
}

// The classic grand staff on the classic page: 28 mm a system, 12 mm between systems.
TEST(SystemRoomTest, PianoOnTheClassicDesignIsFortyMillimetresFromTopToTop) {
    const ManuscriptDesign classic;
    ManuscriptDesign piano = WithStyle(classic, "piano");
    KeepRoomBetweenSystems(classic, piano);
    EXPECT_EQ(piano.BetweenStaves, SystemHeight(piano) + 12000);
}

}  // namespace
