// korvel-export's command line: every refused option gets one line naming it and what it takes,
// exit status 2 and no file; help and version.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <string>
#include <vector>

#include "export/export_run.h"
#include "platform/ui/application.h"
#include "resources/program_paths.h"
#include "resources/resources.h"
#include "support/no_print_server.h"
#include "support/temp_folder.h"

namespace {

const std::string kDistance =
    "Please enter the distance in the format \" 12.345 xx\" where xx is \"in\", \"cm\" or "
    "\"mm\".";
const std::string kRange = "Value is not in the range 1 to 500.";
// The device pages joined the papers, and the refusal names them.
const std::string kPaper =
    "accepts a paper name (A4, Letter, Legal, A3, A5, B5, ...), a device's screen "
    "(reMarkable2, KindleScribe, iPadPro12.9) or a width and height up to 5080 mm, such as "
    "\"210mm x 297mm\"";
// Expected when neither number of a size has a unit and no --unit is given. With --unit in, the
// bare "8.5x11" is accepted further down.
const std::string kNoUnit =
    "a width and height need a unit, mm, cm, in or px (pixels of a PNG image), such as "
    "\"210 x 297 mm\" or \"1404 x 1872 px\"";
const std::string kPixelsNeedAnImage =
    "a size in pixels (px) is a PNG image's: name the output .png or give --format png";
// Starts with a space because it is appended straight after the size, as in "a PNG image of 20001
// x 10000".
const std::string kTooLarge =
    " pixels is larger than the 200 megapixels korvel-export makes: give a lower --dpi or a "
    "smaller --paper";

class ArgumentsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The program's path is put inside the temporary folder but outside out/, so files beside
        // the program don't count as output in NothingWritten.
        SetProgramPaths(Folder.Path() + "program/korvel-export");
        // The folder has to exist before a run: listing a missing folder also gives an empty list,
        // so NothingWritten would pass without having looked at anything.
        QDir().mkpath(QString::fromStdString(OutputFolder()));
    }

    std::string OutputFolder() const { return Folder.Path() + "out/"; }
    // The arguments with every name of OUTPUT... placed in the output folder.
    std::vector<std::string> InFolder(std::vector<std::string> arguments) const {
        for (std::string& argument : arguments) {
            if (argument.rfind("OUTPUT", 0) == 0) {
                argument = OutputFolder() + argument.substr(6);
            }
        }
        return arguments;
    }
    int Run(const std::vector<std::string>& arguments) {
        Out.clear();
        Err.clear();
        return RunExport(InFolder(arguments), Out, Err);
    }
    bool NothingWritten() const {
        return QDir(QString::fromStdString(OutputFolder()))
            .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden)
            .isEmpty();
    }

    TempFolder Folder;
    TApplication App{"Korvel", KorvelResources()};
    std::string Out;
    std::string Err;
};

TEST_F(ArgumentsTest, RefusedInputNamesTheOptionAndWritesNothing) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;  // after "korvel-export: "
    } rows[] = {
        {{"--staves", "0", "OUTPUT.pdf"}, "--staves \"0\": " + kRange},
        {{"--staves=501", "OUTPUT.pdf"}, "--staves \"501\": " + kRange},
        {{"--staves", "", "OUTPUT.pdf"}, "--staves \"\": " + kRange},
        {{"--staves", "12a", "OUTPUT.pdf"}, "--staves \"12a\": " + kRange},
        {{"--between-lines", "2 xx", "OUTPUT.pdf"}, "--between-lines \"2 xx\": " + kDistance},
        {{"--between-staves", "1;5 mm", "OUTPUT.pdf"}, "--between-staves \"1;5 mm\": " + kDistance},
        {{"--between-staves", "1/2 in", "OUTPUT.pdf"}, "--between-staves \"1/2 in\": " + kDistance},
        {{"--line-width", "-1mm", "OUTPUT.pdf"}, "--line-width \"-1mm\": " + kDistance},
        {{"--margin-top", "1 inch", "OUTPUT.pdf"}, "--margin-top \"1 inch\": " + kDistance},
        {{"--margin-left", "99999999999", "OUTPUT.pdf"},
         "--margin-left \"99999999999\": " + kDistance},
        {{"--margins", "10,20,30", "OUTPUT.pdf"},
         "--margins \"10,20,30\": give one length for all four margins, or four as "
         "left,right,top,bottom"},
        {{"--margins", "10,20,30,4x", "OUTPUT.pdf"}, "--margins \"4x\": " + kDistance},
        {{"--unit", "ft", "OUTPUT.pdf"}, "--unit \"ft\": accepts mm, cm or in"},
        {{"--paper", "A9000", "OUTPUT.pdf"}, "--paper \"A9000\": " + kPaper},
        {{"--paper", "0mm x 297mm", "OUTPUT.pdf"}, "--paper \"0mm x 297mm\": " + kPaper},
        {{"--paper", "6000mm x 297mm", "OUTPUT.pdf"}, "--paper \"6000mm x 297mm\": " + kPaper},
        {{"--paper", "210mm", "OUTPUT.pdf"}, "--paper \"210mm\": " + kPaper},
        {{"--paper", "1 inch x 2 inch", "OUTPUT.pdf"}, "--paper \"1 inch x 2 inch\": " + kPaper},
        {{"--paper", "1404x1872", "OUTPUT.png"}, "--paper \"1404x1872\": " + kNoUnit},
        {{"--paper", "210 x 297", "OUTPUT.pdf"}, "--paper \"210 x 297\": " + kNoUnit},
        {{"--paper", "1404x1872px", "OUTPUT.pdf"},
         "--paper \"1404x1872px\": " + kPixelsNeedAnImage},
        {{"--paper", "1404px x 1872px", "--format", "svg", "-"},
         "--paper \"1404px x 1872px\": " + kPixelsNeedAnImage},
        {{"--paper", "1404.5 x 1872 px", "OUTPUT.png"}, "--paper \"1404.5 x 1872 px\": " + kPaper},
        {{"--paper", "0 x 1872 px", "OUTPUT.png"}, "--paper \"0 x 1872 px\": " + kPaper},
        {{"--paper", "60001 x 10 px", "OUTPUT.png"},
         "--paper \"60001 x 10 px\": at 300 dots per inch a side has at most 60000 pixels (5080 "
         "mm)"},
        {{"--paper", "12001x10px", "--dpi", "60", "OUTPUT.png"},
         "--paper \"12001x10px\": at 60 dots per inch a side has at most 12000 pixels (5080 mm)"},
        // An image is made whole in memory: its size is bounded before anything is drawn.
        {{"--paper", "20001 x 10000 px", "OUTPUT.png"}, "a PNG image of 20001 x 10000" + kTooLarge},
        {{"--paper", "2000mm x 2000mm", "--dpi", "1200", "OUTPUT.png"},
         "a PNG image of 94488 x 94488" + kTooLarge},
        {{"--paper", "A0", "--landscape", "--dpi", "600", "OUTPUT.png"},
         "a PNG image of 28087 x 19866" + kTooLarge},
        // What is repeated of the input shows its control bytes, so the message stays one line.
        {{"--paper", "A4\n\x1b[2J\x7f", "OUTPUT.pdf"}, "--paper \"A4\\n\\x1b[2J\\x7f\": " + kPaper},
        {{"--staves", "1\t2\r", "OUTPUT.pdf"}, "--staves \"1\\t2\\x0d\": " + kRange},
        {{"--col\x1b]0;x\x07our", "OUTPUT.pdf"},
         "unknown option \"--col\\x1b]0;x\\x07our\" (korvel-export --help lists them)"},
        {{"OUTPUTsheet\n.doc"},
         "cannot tell the kind of file from \"" + OutputFolder() +
             "sheet\\n.doc\": name it .pdf, .svg or .png, or give --format"},
        {{"--pages", "0", "OUTPUT.pdf"}, "--pages \"0\": accepts a whole number from 1 to 1000"},
        {{"--pages", "1001", "OUTPUT.pdf"},
         "--pages \"1001\": accepts a whole number from 1 to 1000"},
        {{"--pages", "2", "OUTPUT.svg"}, "--pages 2: only a PDF has more than one page"},
        {{"--dpi", "10", "OUTPUT.png"}, "--dpi \"10\": accepts a whole number from 50 to 1200"},
        {{"--dpi", "300", "OUTPUT.pdf"}, "--dpi 300: only a PNG image has a resolution"},
        {{"--format", "tiff", "OUTPUT.pdf"}, "--format \"tiff\": accepts pdf, svg or png"},
        {{"--format", "png", "OUTPUT.pdf"},
         "--format png does not match the output \"" + OutputFolder() + ".pdf\""},
        {{"-"}, "writing to standard output (-) needs --format pdf, svg or png"},
        {{"OUTPUT.doc"},
         "cannot tell the kind of file from \"" + OutputFolder() +
             ".doc\": name it .pdf, .svg or .png, or give --format"},
        {{}, "no output file given (a .pdf, .svg or .png file, or - with --format)"},
        {{"OUTPUTa.pdf", "OUTPUTb.pdf"},
         "more than one output file given: \"" + OutputFolder() + "a.pdf\" and \"" +
             OutputFolder() + "b.pdf\""},
        {{"--colour", "red", "OUTPUT.pdf"},
         "unknown option \"--colour\" (korvel-export --help lists them)"},
        {{"OUTPUT.pdf", "--staves"}, "--staves needs a value (korvel-export --help says which)"},
        {{"--landscape=yes", "OUTPUT.pdf"}, "--landscape takes no value"},
        {{"--settings", "OUTPUTmissing.ini", "OUTPUT.pdf"},
         "--settings \"" + OutputFolder() + "missing.ini\": no such file"},
        // 0.1 mm between lines and 0.45 mm top to top: 547 staves fit, more than OK takes.
        {{"--paper", "A4", "--between-lines", "0.1mm", "--between-staves", "0.45mm",
          "--fill-staves", "OUTPUT.pdf"},
         "--fill-staves gives 547 staves: " + kRange},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        EXPECT_EQ(Run(row.arguments), kExportBadInput);
        EXPECT_EQ(Err, "korvel-export: " + row.message + "\n");
        EXPECT_EQ(Out, "");
        EXPECT_TRUE(NothingWritten());
    }
}

TEST_F(ArgumentsTest, AcceptedInputWritesTheFile) {
    const std::vector<std::vector<std::string>> rows = {
        {"--paper", "letter", "OUTPUT.pdf"},
        {"--paper", " JIS B5 ", "OUTPUT.pdf"},
        {"--paper", "8.5 in x 11 in", "OUTPUT.pdf"},
        {"--unit", "in", "--paper", "8.5x11", "OUTPUT.pdf"},
        {"--paper", "210MM X 297MM", "OUTPUT.pdf"},
        {"--between-lines", "2 MM", "OUTPUT.pdf"},  // typed capitals arrive in lower case
        {"--staves", "+5", "--margins=1 in", "OUTPUT.pdf"},
        {"--margins", "10,20,30,40", "--unit", "mm", "OUTPUT.PDF"},
        {"--margins", "0,5mm", "--between-lines", "1,5", "OUTPUT.pdf"},
        {"--margins", "0,5;0,5;1,5;1,5", "OUTPUT.pdf"},
        {"--format", "SVG", "OUTPUT.svg"},
        {"--format", "png", "OUTPUT.image"},
        {"--pages", "3", "--", "OUTPUT-dash.pdf"},
    };
    for (const std::vector<std::string>& row : rows) {
        SCOPED_TRACE(row.front() + " " + row.back());
        QDir(QString::fromStdString(OutputFolder())).removeRecursively();
        QDir().mkpath(QString::fromStdString(OutputFolder()));
        EXPECT_EQ(Run(row), kExportDone) << Err;
        EXPECT_EQ(Err, "");
        EXPECT_TRUE(TempFolder::Exists(InFolder(row).back()));
    }
}

// Staves or systems the options would run into one another are refused with the least space
// that parts them, in the unit in use. The default design has 2 mm between lines, so a stave is
// 8 mm tall, and measures from top line to top line.
TEST_F(ArgumentsTest, StavesOrSystemsThatRunTogetherAreRefusedWithTheLeastSpace) {
    const std::string kStaves = "the staves of a system run into one another: give --system-space ";
    const std::string kCloser =
        "the systems stand closer than the staves inside them: give --between-staves ";
    const std::string kSystemsMeet = "the systems run into one another: give --between-staves ";
    const struct {
        std::vector<std::string> arguments;
        std::string message;  // after "korvel-export: "
    } rows[] = {
        // Top to top, the second stave must start below the first one's 8 mm.
        {{"--system", "5+5", "--system-space", "0", "OUTPUT.pdf"}, kStaves + "more than 8 mm"},
        {{"--unit", "cm", "--system", "5+5", "--system-space", "0.8", "OUTPUT.pdf"},
         kStaves + "more than 0.8 cm"},
        // Bottom to top, any room at all.
        {{"--system", "5+4t", "--from-bottom-to-top", "--system-space", "0", "OUTPUT.pdf"},
         kStaves + "more than 0 mm"},
        // 2 mm inside the system, 1 mm between systems.
        {{"--system", "5+5", "--system-space", "2mm", "--from-bottom-to-top", "--between-staves",
          "1mm", "--staves", "3", "OUTPUT.pdf"},
         kCloser + "at least 2 mm"},
        // Choir systems are 68 mm tall with 12 mm inside: 30 mm from top to top overlaps, and
        // 68 + 12 = 80 mm is the least.
        {{"--paper", "A4", "--preset", "choir", "--between-staves", "30mm", "--fill-staves",
          "OUTPUT.pdf"},
         kSystemsMeet + "at least 80 mm"},
        // 80 mm is 3.14961 in: 3.1496 in would be short of it, so the next ten-thousandth up.
        {{"--paper", "A4", "--unit", "in", "--preset", "choir", "--between-staves", "1.2",
          "OUTPUT.pdf"},
         kSystemsMeet + "at least 3.1497 in"},
        // 20 mm from top to top leaves piano systems (28 mm tall) 8 mm into one another.
        {{"--preset", "piano", "--between-staves", "20mm", "OUTPUT.pdf"},
         kSystemsMeet + "at least 40 mm"},
        // Single tablature staves 15 mm tall (five spaces of 3 mm) touch at 15 mm top to top.
        {{"--preset", "guitar-tab", "--between-staves", "15mm", "OUTPUT.svg"},
         kSystemsMeet + "more than 15 mm"},
        {{"--system", "5+5", "--brace-staves", "2-3", "OUTPUT.pdf"},
         "--brace-staves \"2-3\": the system has 2 staves"},
        {{"--bar-lines", "across", "OUTPUT.pdf"},
         "--bar-lines \"across\": give join, system, staves or between"},
        {{"--tab-spacing", "4.5", "OUTPUT.pdf"},
         "--tab-spacing \"4.5\": give the tablature's line spacing as a ratio of the space "
         "between lines, from 0.5 to 4, such as 1.5"},
        {{"--brace-staves", "0-2", "OUTPUT.pdf"},
         "--brace-staves \"0-2\": give the first and the last stave the brace holds, counted "
         "from 1 at the top to 4, such as 2-3"},
        {{"--bar-line-width", "thin", "OUTPUT.pdf"}, "--bar-line-width \"thin\": " + kDistance},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        EXPECT_EQ(Run(row.arguments), kExportBadInput);
        EXPECT_EQ(Err, "korvel-export: " + row.message + "\n");
        EXPECT_TRUE(NothingWritten());
    }
}

// What the options leave sound is written: a space given again, a fill that spreads the systems,
// and a stored design whose staves meet, which is the settings file's to correct, not refused
// for options that do not touch its spacing.
TEST_F(ArgumentsTest, SoundSpacingsAndStoredDesignsAreWritten) {
    const std::string stored =
        Folder.Write("stored.ini", "[Defaults]\nSystem=5+5\nSystemSpace=0\nNumberStaves=3\n");
    const std::vector<std::vector<std::string>> rows = {
        {"--system", "5+5", "--system-space", "0", "--system-space", "8.001mm", "OUTPUT.pdf"},
        {"--paper", "A4", "--preset", "choir", "--between-staves", "30mm", "--fill-space",
         "OUTPUT.pdf"},
        {"--preset", "piano", "--between-staves", "40mm", "OUTPUT.pdf"},
        {"--unit", "in", "--preset", "choir", "--between-staves", "3.1497", "OUTPUT.pdf"},
        {"--settings", stored, "--paper", "A4", "--margins", "20mm", "OUTPUT.pdf"},
    };
    for (const std::vector<std::string>& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row));
        QDir(QString::fromStdString(OutputFolder())).removeRecursively();
        QDir().mkpath(QString::fromStdString(OutputFolder()));
        EXPECT_EQ(Run(row), kExportDone) << Err;
        EXPECT_TRUE(TempFolder::Exists(InFolder(row).back()));
    }
}

// A size is read as it is said: one unit given serves both numbers, --unit serves bare ones, and
// pixels go through the resolution to micrometres that the image turns back into those pixels.
TEST_F(ArgumentsTest, PaperSizesAreReadAsTheyAreSaid) {
    const struct {
        std::vector<std::string> arguments;
        Distance width;  // micrometres
        Distance height;
    } rows[] = {
        {{"--paper", "8.5 x 11 in", "OUTPUT.pdf"}, 215900, 279400},
        {{"--paper", "8.5in x 11", "OUTPUT.pdf"}, 215900, 279400},
        {{"--paper", "210x297mm", "OUTPUT.pdf"}, 210000, 297000},
        {{"--paper", "21 cm x 297 mm", "OUTPUT.pdf"}, 210000, 297000},
        {{"--unit", "cm", "--paper", "21 x 29.7", "OUTPUT.pdf"}, 210000, 297000},
        {{"--unit", "cm", "--paper", "8.5 x 11 in", "OUTPUT.pdf"}, 215900, 279400},
        // 300 dots per inch unless told; a sheet narrower than the stored margins needs its own
        {{"--paper", "300 x 600 px", "--margins", "0mm,0mm,0mm,0mm", "OUTPUT.png"}, 25400, 50800},
        {{"--paper", "1404x1872px", "--dpi", "226", "OUTPUT.png"}, 157795, 210393},
        {{"--paper", "1872x1404px", "--dpi", "226", "--landscape", "OUTPUT.png"}, 210393, 157795},
        {{"--paper", "20000 x 10000 px", "OUTPUT.png"}, 1693333, 846667},  // just 200 megapixels
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arguments[1]);
        ExportJob job;
        Err.clear();
        EXPECT_EQ(PrepareExport(InFolder(row.arguments), job, Out, Err), std::nullopt) << Err;
        EXPECT_EQ(job.page.Width, row.width);
        EXPECT_EQ(job.page.Height, row.height);
    }
}

// The image comes out in exactly the pixels asked for, at any resolution.
TEST_F(ArgumentsTest, AnImageInPixelsHasThosePixels) {
    const struct {
        int width;
        int height;
        int dpi;
    } rows[] = {
        {1404, 1872, 226}, {1, 1, 50}, {2480, 3508, 300}, {999, 1000, 1200}, {333, 777, 97}};
    for (const auto& row : rows) {
        const std::string size =
            std::to_string(row.width) + "x" + std::to_string(row.height) + "px";
        SCOPED_TRACE(size + " at " + std::to_string(row.dpi));
        // Margins of their own, so that the smallest sheets leave room for the lines.
        ASSERT_EQ(Run({"--paper", size, "--dpi", std::to_string(row.dpi), "--margins",
                       "0mm,0mm,0mm,0mm", "OUTPUT.png"}),
                  kExportDone)
            << Err;
        const QImage image(QString::fromStdString(OutputFolder() + ".png"));
        EXPECT_EQ(image.width(), row.width);
        EXPECT_EQ(image.height(), row.height);
    }
}

TEST_F(ArgumentsTest, HelpAndVersionWriteNothingElse) {
    EXPECT_EQ(Run({"--version"}), kExportDone);
    EXPECT_EQ(Out, "korvel-export " KORVEL_VERSION "\n");
    for (const char* help : {"--help", "-h"}) {
        EXPECT_EQ(Run({help, "OUTPUT.pdf"}), kExportDone);
        EXPECT_EQ(Out.rfind("Usage: korvel-export [OPTION]... OUTPUT\n", 0), 0u);
        for (const char* option : {"--paper", "--landscape", "--pages", "--dpi", "--settings",
                                   "--unit", "--staves", "--margins", "--fill-space"}) {
            EXPECT_NE(Out.find(option), std::string::npos) << option;
        }
        EXPECT_EQ(Err, "");
    }
    EXPECT_TRUE(NothingWritten());
}

}  // namespace
