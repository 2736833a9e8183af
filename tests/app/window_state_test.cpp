// The page shown is kept for the next start only when it is a real page that differs from the
// one kept already: leaving on the page read at start-up writes nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/window_state.h"
#include "resources/program_paths.h"
#include "settings/settings_file.h"
#include "support/temp_folder.h"

namespace {

struct KeptPaperCase {
    const char* name;
    const char* stored;
    PaperSize shown;
    const char* expected;
};

// The kept width is written with a leading zero, which reads as the same number: a file that
// still has it was not written again.
constexpr char kKeptA5[] = "[Window]\nPaperWidth=0148000\nPaperHeight=210000\n";

TEST(WindowState, KeepsThePageShownOnlyWhenItChanged) {
    const KeptPaperCase cases[] = {
        {"the page read at start-up", kKeptA5, {148000, 210000}, kKeptA5},
        {"another page",
         kKeptA5,
         {215900, 279400},
         "[Window]\nPaperWidth=215900\nPaperHeight=279400\n"},
        {"a page turned",
         kKeptA5,
         {210000, 148000},
         "[Window]\nPaperWidth=210000\nPaperHeight=148000\n"},
        {"a page with no height", kKeptA5, {148000, 0}, kKeptA5},
        {"a page with no width, none kept",
         "[Defaults]\nUnits=1\n",
         {0, 210000},
         "[Defaults]\nUnits=1\n"},
        {"a first page, none kept",
         "[Defaults]\nUnits=1\n",
         {148000, 210000},
         // A new section is set apart by a blank line, as the profile functions write it.
         "[Defaults]\nUnits=1\n\n[Window]\nPaperWidth=148000\nPaperHeight=210000\n"},
    };
    for (const KeptPaperCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string file = folder.Write("program/korvel.ini", c.stored);
        SetProgramPaths(folder.Path() + "program/korvel");
        WindowState state;
        SettingsFile settings(ProgramDirectory, kSettingsFileName);
        state.Read(settings);
        state.Keep(nullptr, c.shown);
        EXPECT_EQ(TempFolder::Read(file), c.expected);
    }
}

// Once kept, a page counts as the one kept: leaving twice on it writes it once.
TEST(WindowState, APageKeptIsNotWrittenAgain) {
    TempFolder folder;
    const std::string file = folder.Write("program/korvel.ini", kKeptA5);
    SetProgramPaths(folder.Path() + "program/korvel");
    WindowState state;
    SettingsFile settings(ProgramDirectory, kSettingsFileName);
    state.Read(settings);
    state.Keep(nullptr, {215900, 279400});
    ASSERT_EQ(state.LastShownPaper(), std::optional(PaperSize{215900, 279400}));
    folder.Write("program/korvel.ini", "[Window]\nPaperWidth=0215900\nPaperHeight=279400\n");
    state.Keep(nullptr, {215900, 279400});
    EXPECT_EQ(TempFolder::Read(file), "[Window]\nPaperWidth=0215900\nPaperHeight=279400\n");
}

}  // namespace
