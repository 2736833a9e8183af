// The main window at start-up with stored values it does not take as written (outside what the
// dialogs accept, or not readable) and with a system paper that names no paper: the status line
// says so, the design is the nearest sound one, and a save without changes keeps the file's text.
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <string>

#include "resources/ids.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"
#include "support/test_locales.h"

namespace {

constexpr char kOutsideNote[] =
    "Stored values outside what the dialogs accept are drawn at the nearest they accept: ";
constexpr char kUnreadableNote[] =
    "Stored values that could not be read are drawn at their defaults: ";

class StartUpNotesTest : public MainWindowTest {
  protected:
};

TEST_F(StartUpNotesTest, TheStatusLineNamesTheValuesNotTakenAsWritten) {
    const struct {
        const char* name;
        std::string design;  // the lines of [Defaults]
        std::string note;
        std::int16_t staves;
        Distance betweenLines;
        Distance lineWidth;
    } rows[] = {
        {"no staves", "NumberStaves=0\n", kOutsideNote + std::string("NumberStaves."), 1, 2000,
         150},
        {"a wrap and two negative lengths", "NumberStaves=70000\nBetweenLines=-5\nLineWidth=-1\n",
         kOutsideNote + std::string("NumberStaves, BetweenLines, LineWidth."), 500, 0, 0},
        {"an unreadable width and too many staves", "LineWidth=thin\nNumberStaves=501\n",
         kUnreadableNote + std::string("LineWidth. ") + kOutsideNote + "NumberStaves.", 500, 2000,
         150},
        {"an unreadable staff colour, drawn black", "StaffColour=reddish\nMarkColour=grey\n",
         kUnreadableNote + std::string("StaffColour."), 2, 2000, 150},
        {"an unreadable style too", "System=5+x\nNumberStaves=-3\n",
         "The stored staff style could not be read: the single five-line stave is used. " +
             std::string(kOutsideNote) + "NumberStaves.",
         1, 2000, 150},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StartProgram(PaperSetup(kA4Paper), row.design);
        const std::string stored = SettingsText();
        ASSERT_TRUE(WaitFor([this] { return !StatusNote().empty(); })) << "no note";
        EXPECT_EQ(StatusNote(), row.note);
        const ManuscriptDesign& design = Client().GetDesign();
        EXPECT_EQ(design.NumberStaves, row.staves);
        EXPECT_EQ(design.BetweenLines, row.betweenLines);
        EXPECT_EQ(design.LineWidth, row.lineWidth);
        // Saved unchanged, each line the user wrote stays as it was.
        ChooseMenuItem(CM_SAVESETTINGS);
        EXPECT_TRUE(Messages.calls.empty());
        const std::string after = SettingsText();
        EXPECT_EQ(after.substr(0, stored.size()), stored);
        App.reset();
    }
}

TEST_F(StartUpNotesTest, AnUnknownSystemPaperIsNamedWithThePaperUsed) {
    const ScopedEnvironment environment({{"LOCPATH", kTestLocalePath},
                                         {"LC_ALL", std::nullopt},
                                         {"LC_PAPER", kInchLocale},
                                         {"PAPERSIZE", "bogus"}});
    StartProgram(PaperSetup(kA4Paper), "NumberStaves=1\n");
    ASSERT_TRUE(WaitFor([this] { return !StatusNote().empty(); })) << "no note";
    EXPECT_EQ(StatusNote(),
              "The system's paper \"bogus\" (PAPERSIZE) names no paper: the page is "
              "Letter.");
}

TEST_F(StartUpNotesTest, SoundValuesAndAKnownPaperAreNotNoted) {
    const ScopedEnvironment environment(std::vector<EnvironmentSetting>{{"PAPERSIZE", "a4"}});
    StartProgram(PaperSetup(kA4Paper), "NumberStaves=500\nBetweenLines=0\nLineWidth=0\n");
    bool done = false;
    QTimer::singleShot(0, [&done] { done = true; });
    ASSERT_TRUE(WaitFor([&done] { return done; }));
    EXPECT_EQ(StatusNote(), "");
}

}  // namespace
