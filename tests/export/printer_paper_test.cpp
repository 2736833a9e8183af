// Without --paper, korvel-export draws on the default printer's paper as the print system
// reports it: a private scheduler's queue set to Legal, landscape or not.
#include <gtest/gtest.h>

#include "support/cups_server.h"
#include "support/export_process.h"
#include "support/pdf_lines.h"
#include "support/temp_folder.h"

namespace {

TEST(PrinterPaperTest, TheDefaultPrintersPaperWithoutPaperGiven) {
    TempFolder folder;
    CupsServer server;
    ASSERT_TRUE(server.Start()) << server.Error();
    ASSERT_TRUE(server.Command("lpadmin", {"-p", CupsServer::kQueue, "-o", "PageSize=Legal"}));
    const std::string output = folder.Path() + "page.pdf";
    const std::vector<std::string> environment = {"CUPS_SERVER=" + server.Address(),
                                                  "LC_ALL=de_DE.UTF-8"};

    ExportResult run = RunProgram({output}, environment);
    ASSERT_EQ(run.status, 0) << run.err;
    RenderedPage page = ReadPdfPage(output);
    EXPECT_NEAR(page.width, 2159, 1);  // Legal, 8.5 x 14 in, not the locale's A4
    EXPECT_NEAR(page.height, 3556, 1);
    EXPECT_EQ(page.lines.size(), 10u);

    // --paper wins over the printer's; --landscape turns whichever is used.
    run = RunProgram({"--paper", "A5", "--landscape", output}, environment);
    ASSERT_EQ(run.status, 0) << run.err;
    page = ReadPdfPage(output);
    EXPECT_NEAR(page.width, 2100, 1);
    EXPECT_NEAR(page.height, 1480, 3);  // the sheet of a PDF is whole points: 420 pt
}

}  // namespace
