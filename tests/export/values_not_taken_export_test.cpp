// korvel-export with stored values it does not take as written, and a system paper that names
// no paper: one line each on standard error names the value and what is used, the page is made
// as said, and the settings file stays as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/export_process.h"
#include "support/pdf_lines.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace {

constexpr char kNoPrintServer[] = "CUPS_SERVER=127.0.0.1:9";

TEST(ValuesNotTakenExport, EachIsSaidInOneLineAndThePageIsDrawnAsSaid) {
    const struct {
        const char* name;
        std::string design;  // the lines of [Defaults]
        std::string err;
        std::size_t lines;  // the staff lines found on the page
    } rows[] = {
        // The classic reader drew a blank page for these; one stave of five lines now.
        {"no staves", "NumberStaves=0\n",
         "korvel-export: the stored NumberStaves \"0\" is outside what the dialogs accept: 1 is "
         "used\n",
         5},
        {"twenty digits of staves, far apart", "NumberStaves=-99999999999999999999\n",
         "korvel-export: the stored NumberStaves \"-99999999999999999999\" is outside what the "
         "dialogs accept: 1 is used\n",
         5},
        // Three staves 100 mm apart (top to top) fit on A4: 65537 wrapped to one stave before.
        {"staves past sixteen bits", "NumberStaves=65537\nBetweenStaves=100000\n",
         "korvel-export: the stored NumberStaves \"65537\" is outside what the dialogs accept: 500 "
         "is used\n"
         "korvel-export: warning: Some of the lines are below the bottom margin and won't be "
         "printed.\n",
         15},
        {"an unreadable count", "NumberStaves=many\n",
         "korvel-export: the stored NumberStaves could not be read: its default is used\n", 10},
        {"a negative line width and space", "NumberStaves=1\nLineWidth=-150\nBetweenLines=-2000\n",
         "korvel-export: the stored BetweenLines \"-2000\" is outside what the dialogs accept: 0 "
         "is "
         "used\n"
         "korvel-export: the stored LineWidth \"-150\" is outside what the dialogs accept: 0 is "
         "used\n",
         1},
        // A system of two staves with -3 mm between them: 0, then moved apart.
        {"a negative space inside the system",
         "NumberStaves=1\nSystem=5+5\nSystemSpace=-3000\nBetweenStaves=40000\n",
         "korvel-export: the stored SystemSpace \"-3000\" is outside what the dialogs accept: 0 is "
         "used\n"
         "korvel-export: the stored staff style lets staves run into one another: they are drawn "
         "at the nearest spacing that keeps them apart\n",
         10},
        // Drawn black: the lines are found as dark as ever.
        {"an unreadable colour", "StaffColour=#12345\n",
         "korvel-export: the stored StaffColour could not be read: its default is used\n", 10},
        {"sound values say nothing", "NumberStaves=1\nBetweenLines=2000\nLineWidth=0\n", "", 5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const StoredDesignExport exported = ExportStoredDesign(folder, row.design);
        EXPECT_EQ(exported.run.status, 0);
        EXPECT_EQ(exported.run.err, row.err);
        EXPECT_EQ(ReadPdfPage(exported.output).lines.size(), row.lines);
        EXPECT_EQ(TempFolder::Read(exported.settings), exported.text);
    }
}

// An unknown name for the system's paper is said, with where it came from and the paper used.
TEST(ValuesNotTakenExport, AnUnknownSystemPaperIsSaid) {
    TempFolder folder;
    const std::string paperFile = folder.Write("papersize", "papyrus\n");
    const std::string settings = folder.Write("korvel.ini", "[Defaults]\nNumberStaves=1\n");
    const std::string output = folder.Path() + "page.pdf";
    const struct {
        const char* name;
        std::vector<std::string> environment;
        std::string err;
        int width;  // the page's width in tenths of a millimetre
    } rows[] = {
        {"PAPERSIZE",
         {"PAPERSIZE=bogus", "PAPERCONF=" + paperFile, "LC_ALL=C", kNoPrintServer},
         "korvel-export: the system's paper \"bogus\" (PAPERSIZE) names no paper: the page is "
         "A4\n",
         2100},
        {"the papersize file",
         {"PAPERCONF=" + paperFile, "LC_ALL=C", kNoPrintServer},
         "korvel-export: the system's paper \"papyrus\" (" + paperFile +
             ") names no paper: the page is A4\n",
         2100},
        {"a known name", {"PAPERSIZE=letter", "LC_ALL=C", kNoPrintServer}, "", 2159},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The file is read only where PAPERSIZE is not set at all.
        const ScopedEnvironment unset({{"PAPERSIZE", std::nullopt}});
        const ExportResult run = RunProgram({"--settings", settings, output}, row.environment);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, row.err);
        EXPECT_NEAR(ReadPdfPage(output).width, row.width, 1);
    }
}

}  // namespace
