// korvel-export with a stored staff style it does not draw as stored: one line on standard error
// says why, the page is made all the same, and the settings file stays as it was.
#include <gtest/gtest.h>

#include <string>

#include "support/export_process.h"
#include "support/pdf_lines.h"
#include "support/temp_folder.h"

namespace {

struct NoteCase {
    const char* name;
    std::string design;  // the lines of [Defaults]
    std::string err;
    std::size_t lines;
    std::size_t systemLines;  // the lines of one system
    int secondSystemTop;      // the top line of the second system, in tenths of a millimetre
};

TEST(StoredStyleExport, SaysWhatIsDrawnOtherwiseThanStoredAndMakesThePage) {
    const NoteCase rows[] = {
        // A grand staff 28 mm tall, 20 mm from system to system: drawn 40 mm apart, below the
        // 25.4 mm margin.
        {"piano systems overlap", "NumberStaves=3\nSystem=5+5\nSystemSpace=20000\n",
         "korvel-export: the stored staff style lets staves run into one another: they are drawn "
         "at the nearest spacing that keeps them apart\n",
         30, 10, 254 + 400},
        {"unreadable system", "NumberStaves=3\nSystem=5+x\nSystemSpace=20000\nSystemJoin=brace\n",
         "korvel-export: the stored staff style (System) could not be read: the single five-line "
         "stave is used\n",
         15, 5, 254 + 200},
        {"unreadable keys",
         "NumberStaves=2\nSystem=5+5\nBetweenStaves=40000\nSystemSpace=20000\nBars=many\n"
         "Brace=all\n",
         "korvel-export: the stored Bars could not be read: its default is used\n"
         "korvel-export: the stored Brace could not be read: its default is used\n",
         20, 10, 254 + 400},
        {"sound", "NumberStaves=2\nSystem=5+5\nBetweenStaves=40000\nSystemSpace=20000\n", "", 20,
         10, 254 + 400},
    };
    for (const NoteCase& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const StoredDesignExport exported = ExportStoredDesign(folder, row.design);
        EXPECT_EQ(exported.run.status, 0);
        EXPECT_EQ(exported.run.err, row.err);
        const RenderedPage page = ReadPdfPage(exported.output);
        ASSERT_EQ(page.lines.size(), row.lines);
        EXPECT_NEAR(page.lines.front().Centre(), 254, 1);
        EXPECT_NEAR(page.lines[row.systemLines].Centre(), row.secondSystemTop, 1);
        EXPECT_EQ(TempFolder::Read(exported.settings), exported.text);
    }
}

}  // namespace
