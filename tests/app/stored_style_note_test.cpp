// The main window at start-up with a stored staff style it does not draw as stored: a style that
// cannot be read, or staves that would run into one another. The status line says so, the page
// shows what is drawn, and the file stays as it was.
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <algorithm>
#include <string>

#include "layout/stave_geometry.h"
#include "resources/ids.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"

namespace {

constexpr char kSpacingNote[] =
    "The stored staff style let staves run into one another: they are drawn at the nearest "
    "spacing that keeps them apart.";
constexpr char kUnreadableNote[] =
    "The stored staff style could not be read: the single five-line stave is used.";
constexpr char kPartNote[] =
    "Part of the stored staff style could not be read: the default is used there.";

class StoredStyleNoteTest : public MainWindowTest {
  protected:
    // What the window was given to do once shown has been done: it was queued before this.
    static bool ShownActionsDone() {
        bool done = false;
        QTimer::singleShot(0, [&done] { done = true; });
        return WaitFor([&done] { return done; });
    }
    // Leaves as the user does; true when nothing was asked.
    bool LeaveAskingNothing() {
        const std::size_t asked = Messages.calls.size();
        ChooseMenuItem(CM_EXIT);
        const bool left = !Frame().Widget()->isVisible();
        return left && Messages.calls.size() == asked;
    }
};

struct NoteCase {
    const char* name;
    std::string design;  // the lines of [Defaults]
    std::string note;
    Distance systemSpace;
    Distance betweenStaves;
};

TEST_F(StoredStyleNoteTest, TheStatusLineSaysWhatIsDrawnOtherwiseThanStored) {
    const NoteCase rows[] = {
        // A grand staff 28 mm tall, 20 mm from system to system: drawn 40 mm apart, the 12 mm
        // inside it left between systems too.
        {"piano systems overlap", "NumberStaves=3\nSystem=5+5\nSystemSpace=20000\n", kSpacingNote,
         20000, 40000},
        // Staves on top of each other: two line spaces below the first, 12 mm top to top.
        {"staves meet", "NumberStaves=1\nSystem=5+5\nSystemSpace=0\n", kSpacingNote, 12000, 20000},
        {"unreadable system", "System=5+x\nSystemSpace=20000\nSystemJoin=brace\n", kUnreadableNote,
         10000, 20000},
        {"unreadable brace",
         "NumberStaves=2\nSystem=5+5\nBetweenStaves=40000\nSystemSpace=20000\nBrace=all\n",
         kPartNote, 20000, 40000},
        {"unreadable brace, staves meet", "NumberStaves=1\nSystem=5+5\nSystemSpace=0\nBrace=all\n",
         kPartNote + std::string(" ") + kSpacingNote, 12000, 20000},
    };
    for (const NoteCase& row : rows) {
        SCOPED_TRACE(row.name);
        StartProgram(PaperSetup(kA4Paper), row.design);
        const std::string stored = SettingsText();
        ASSERT_TRUE(WaitFor([this] { return !StatusNote().empty(); })) << "no note";
        EXPECT_EQ(StatusNote(), row.note);
        const ManuscriptDesign& design = Client().GetDesign();
        EXPECT_EQ(design.Style.SystemSpace, row.systemSpace);
        EXPECT_EQ(design.BetweenStaves, row.betweenStaves);
        EXPECT_EQ(CheckSystemSpacing(design), SystemSpacing::Sound);
        EXPECT_TRUE(Messages.calls.empty());
        // The design drawn is the one the file gives now: leaving asks nothing, and writes no
        // design (only the window's own section may follow).
        EXPECT_TRUE(LeaveAskingNothing());
        const std::string after = SettingsText();
        EXPECT_EQ(after.substr(0, stored.size()), stored);
        const std::string added = after.substr(std::min(stored.size(), after.size()));
        EXPECT_TRUE(added.empty() || added.find("[Window]") <= 1) << after;
        App.reset();
    }
}

TEST_F(StoredStyleNoteTest, ASoundStoredStyleIsNotNoted) {
    const std::string designs[] = {
        "",
        "NumberStaves=3\nSystem=5+5\nSystemSpace=20000\nBetweenStaves=40000\nSystemJoin=brace\n"
        "Brace=1-2\nTabSpacing=2\n",
        // The classic stave is drawn as stored, however close.
        "NumberStaves=3\nBetweenStaves=0\n",
    };
    for (const std::string& design : designs) {
        SCOPED_TRACE(design);
        StartProgram(PaperSetup(kA4Paper), design);
        ASSERT_TRUE(ShownActionsDone());
        EXPECT_EQ(StatusNote(), "");
        App.reset();
    }
}

}  // namespace
