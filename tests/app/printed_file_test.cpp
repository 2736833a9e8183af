// A PDF file printed by the desktop program is the very file korvel-export writes for the same
// design and paper, copies made as pages included: File > Print to a PDF file, then the exporter
// run as a whole process on the program's own settings file.
#include <QFile>

#include "resources/ids.h"
#include "support/export_process.h"
#include "support/main_window_fixture.h"
#include "support/no_print_server.h"
#include "support/pdf_lines.h"
#include "support/print_dialogs.h"

namespace {

// A paper the printer names by its size only.
DevMode SizedPaper(std::int16_t width, std::int16_t length) {
    DevMode mode;
    mode.dmFields = DM_PAPERSIZE | DM_ORIENTATION | DM_PAPERWIDTH | DM_PAPERLENGTH;
    mode.dmPaperSize = 256;
    mode.dmPaperWidth = width;
    mode.dmPaperLength = length;
    return mode;
}

std::string Bytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

class PrintedFileTest : public MainWindowTest {
  protected:
    PrintedFileTest() { WritesJobFiles = false; }
};

TEST_F(PrintedFileTest, PrintedPdfIsTheExportedFile) {
    const struct {
        const char* name;
        DevMode printer;
        std::vector<std::string> paper;  // korvel-export's words for the same paper
        std::string design;
        int copies;
        bool collate;
        std::size_t lines;
        std::vector<std::string> colourOperators = {};  // the printed file's, in its content
    } rows[] = {
        {"default design on A4", PaperSetup(kA4Paper), {"--paper", "A4"}, "", 1, true, 10},
        {"dark grey staff lines and red bar lines on A4",
         PaperSetup(kA4Paper),
         {"--paper", "A4"},
         "Bars=3\nStaffColour=#404040\nMarkColour=#c00000\n",
         1,
         true,
         10,
         {"0.251 G\n", "0.753 0 0 RG\n"}},
        {"Letter landscape",
         PaperSetup(kLetterPaper, DMORIENT_LANDSCAPE),
         {"--paper", "Letter", "--landscape"},
         "NumberStaves=3\n",
         1,
         true,
         15},
        {"A5, three collated copies", PaperSetup(kA5Paper), {"--paper", "A5"}, "", 3, true, 10},
        {"Legal, two copies not collated, staves clipped at the bottom",
         PaperSetup(kLegalPaper),
         {"--paper", "legal"},
         "NumberStaves=20\nBetweenStaves=18000\n",
         2,
         false,
         85},
        {"a paper known by its size, odd micrometres",
         SizedPaper(2003, 2571),
         {"--paper", "200.3mm x 257.1mm"},
         "Margins=12345 23456 34567 45678\nNumberStaves=6\nBetweenLines=2005\n"
         "BetweenStaves=20003\nAddStaffWidth=1\nLineWidth=123\n",
         1,
         true,
         30},
        // The texts are the same drawing, the letters outlined alike: the staves' ten lines, two
        // lyric lines and the name and date line, and four rows where the letters of the title,
        // the labels and the footer reach across 10 mm, which the line reader takes for lines.
        {"page texts",
         PaperSetup(kA4Paper),
         {"--paper", "A4"},
         "TitleLine=every\nTitleText=\"Etude\"\nNameDateLines=1\nLyricLines=system\n"
         "FooterText=\"School\"\n",
         2,
         true,
         17},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StartProgram(row.printer, row.design);
        const std::string printed = Folder.Path() + "printed.pdf";
        PrintDialogSeen seen;
        PrintDialogAnswer answer = PrintOkToFile(QString::fromStdString(printed));
        answer.copies = row.copies;
        answer.collate = row.collate;
        WhenPrintDialogShown(&seen, answer);
        ChooseMenuItem(CM_PRINT);
        ASSERT_TRUE(seen.shown);
        EXPECT_TRUE(Messages.calls.empty());

        const std::string exported = Folder.Path() + "exported.pdf";
        std::vector<std::string> arguments = row.paper;
        arguments.insert(arguments.end(), {"--pages", std::to_string(row.copies), "--settings",
                                           Folder.Path() + "program/korvel.ini", exported});
        const ExportResult run = RunProgram(arguments);
        ASSERT_EQ(run.status, 0) << run.err;

        const std::string printedBytes = Bytes(printed);
        ASSERT_FALSE(printedBytes.empty());
        EXPECT_TRUE(printedBytes == Bytes(exported)) << "the printed file differs";
        for (const std::string& colour : row.colourOperators) {
            EXPECT_NE(printedBytes.find(colour), std::string::npos) << colour;
        }
        ASSERT_EQ(PdfPageCount(printed), row.copies);
        for (int page = 1; page <= row.copies; ++page) {
            EXPECT_EQ(ReadPdfPage(printed, page).lines.size(), row.lines) << "page " << page;
        }
        TearDown();
        QFile::remove(QString::fromStdString(printed));
        QFile::remove(QString::fromStdString(exported));
    }
}

}  // namespace
