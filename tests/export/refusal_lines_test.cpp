// A refused run of korvel-export says one line, its refusal, whatever notes the options and the
// settings file would have given: notes belong to runs that write their file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/export_process.h"
#include "support/temp_folder.h"

namespace {

TEST(RefusedExport, SaysOnlyItsRefusalInOneLine) {
    TempFolder folder;
    folder.Write("plain-file", "not a folder");
    const std::string unreadableStyle =
        folder.Write("style.ini", "[Defaults]\nSystem=5+x\nBars=many\n");
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        std::string refusal;  // how the one line begins
    } rows[] = {
        {"margins that meet, after a fill with nothing to share",
         {"--fill-space", "--paper", "1x1mm", folder.Path() + "nodir/out.pdf"},
         2,
         "korvel-export: The margins meet or pass each other"},
        {"a bad unit, after an unreadable stored style",
         {"--settings", unreadableStyle, "--unit", "IN\xc2\x9b", folder.Path() + "page.pdf"},
         2,
         "korvel-export: --unit \"IN\\xc2\\x9b\": accepts mm, cm or in"},
        {"a file that cannot be written, after a note and the margin's warning",
         {"--settings", unreadableStyle, "--paper", "A4", "--staves", "40",
          folder.Path() + "plain-file/page.pdf"},
         1,
         "korvel-export: cannot write \"" + folder.Path() + "plain-file/page.pdf\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ExportResult run = RunProgram(row.arguments);
        EXPECT_EQ(run.status, row.status);
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.err.starts_with(row.refusal)) << run.err;
        EXPECT_FALSE(TempFolder::Exists(folder.Path() + "page.pdf"));
    }
}

// The same notes are said when the file is written, after it is.
TEST(RefusedExport, ARunThatWritesSaysItsNotes) {
    TempFolder folder;
    const std::string unreadableStyle =
        folder.Write("style.ini", "[Defaults]\nSystem=5+5\nSystemSpace=20000\nBars=many\n");
    const std::string output = folder.Path() + "page.pdf";
    const ExportResult run =
        RunProgram({"--settings", unreadableStyle, "--paper", "A4", "--staves", "40", output});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "korvel-export: the stored Bars could not be read: its default is used\n"
              "korvel-export: the stored staff style lets staves run into one another: they are "
              "drawn at the nearest spacing that keeps them apart\n"
              "korvel-export: warning: Some of the lines are below the bottom margin and won't be "
              "printed.\n");
    EXPECT_TRUE(TempFolder::Exists(output));
}

}  // namespace
