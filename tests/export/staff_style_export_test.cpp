// Exported pages of staff styles read back at 254 dots per inch (a pixel is 0.1 mm): the lines
// of each stave, the system line, bar lines, the brace's extent and fill, and the box of "TAB".
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "support/export_process.h"
#include "support/pdf_lines.h"
#include "support/temp_folder.h"

namespace {

class StaffStyleExportTest : public ::testing::Test {
  protected:
    // The page korvel-export writes for the default design with `options`, as an image.
    QImage Exported(std::vector<std::string> options, const std::string& kind) {
        const std::string output = Folder.Path() + "page." + kind;
        options.insert(options.end(),
                       {"--settings", Folder.Write("korvel.ini", "[Defaults]\n"), "--paper", "A4"});
        if (kind == "png")
            options.insert(options.end(), {"--dpi", "254"});
        options.push_back(output);
        const ExportResult run = RunProgram(options);
        EXPECT_EQ(run.status, 0) << run.err;
        return kind == "pdf" ? RenderPdfPage(output) : QImage(QString::fromStdString(output));
    }

    TempFolder Folder;
};

void ExpectBox(const DarkBox& box, const DarkBox& expected, int within, const std::string& what) {
    ASSERT_FALSE(box.empty) << what << " is not drawn";
    EXPECT_NEAR(box.left, expected.left, within) << what;
    EXPECT_NEAR(box.top, expected.top, within) << what;
    EXPECT_NEAR(box.right, expected.right, within) << what;
    EXPECT_NEAR(box.bottom, expected.bottom, within) << what;
}

TEST_F(StaffStyleExportTest, PianoPageHasItsStavesSystemLineBarsAndBrace) {
    for (const std::string kind : {"pdf", "png"}) {
        SCOPED_TRACE(kind);
        const QImage image =
            Exported({"--preset", "piano", "--bars", "4", "--staves", "4", "--fill-space"}, kind);
        ASSERT_FALSE(image.isNull());
        const std::vector<RuledLine> lines = FindRuledLines(image);
        // Four systems of two staves, 72.733 mm apart, each of its lines where the design puts it.
        ASSERT_EQ(lines.size(), 40u);
        const int firstSystem[] = {254, 274, 294, 314, 334, 454, 474, 494, 514, 534};
        for (int system = 0; system < 4; ++system) {
            for (int line = 0; line < 10; ++line) {
                const double exact = firstSystem[line] + system * 727.33;
                EXPECT_NEAR(lines[system * 10 + line].Centre(), exact, 1)
                    << "system " << system << ", line " << line;
            }
        }
        // The system line at the left margin, from the first stave's top line to the second's
        // bottom one; rows of staff lines are left out, so its ends show a line's width short.
        ExpectBox(DarkPixelsIn(image, 251, 200, 258, 600, lines), {false, 253, 255, 255, 533}, 2,
                  "system line");
        for (const int column : {652, 1050, 1448, 1846}) {
            ExpectBox(DarkPixelsIn(image, column - 4, 200, column + 4, 600, lines),
                      {false, column - 1, 255, column + 1, 533}, 2,
                      "bar line at " + std::to_string(column));
        }
        // An eighth of the system's 28 mm wide, half a line space from the system line, its tips
        // level with the outer lines.
        ExpectBox(DarkPixelsIn(image, 0, 200, 249, 600), {false, 209, 254, 244, 534}, 2, "brace");
        // Filled: solid across the middle of each arm, a third of its 3.5 mm wide, and thin
        // 0.4 mm short of a tip.
        for (const int armMiddle : {324, 464}) {
            EXPECT_NEAR(LongestDarkRun(image, 200, armMiddle, 1, 0, 50), 12, 2)
                << "arm at row " << armMiddle;
        }
        for (const int nearTip : {256, 532}) {
            const int run = LongestDarkRun(image, 240, nearTip - 6, 0, 1, 12);
            EXPECT_GE(run, 1) << "near the tip at row " << nearTip;
            EXPECT_LE(run, 4) << "near the tip at row " << nearTip;
        }
        // The last system carries its marks too.
        ExpectBox(DarkPixelsIn(image, 0, 2400, 249, 2760), {false, 209, 2436, 244, 2716}, 2,
                  "last system's brace");
    }
}

TEST_F(StaffStyleExportTest, TabFillsTheTablatureStaveInEveryKindOfFile) {
    for (const std::string kind : {"pdf", "png"}) {
        SCOPED_TRACE(kind);
        const QImage image = Exported({"--preset", "notation-tab", "--staves", "1"}, kind);
        ASSERT_FALSE(image.isNull());
        const std::vector<RuledLine> lines = FindRuledLines(image);
        ASSERT_EQ(lines.size(), 11u);
        // Six line spaces of room under the 8 mm staff: the tablature's top line 20 mm below the
        // staff's; its five spaces are 1.5 line spaces (3 mm) each, 15 mm in all.
        EXPECT_NEAR(lines[5].Centre(), 254 + 200, 1) << "the tablature stave's top line";
        EXPECT_NEAR(lines[10].Centre(), 254 + 200 + 150, 1) << "and its bottom line";
        // A letter in each 5 mm third, less a tenth of it above and below: 4 mm tall, 3 mm wide,
        // half a line space right of the margin (26.4 mm), the first from 45.9 mm down to the
        // last's foot at 59.9 mm; strokes 4/7 mm thick, so edges stand up to 0.3 mm out.
        ExpectBox(DarkPixelsIn(image, 257, 440, 340, 620, lines), {false, 264, 459, 294, 599}, 3,
                  "TAB");
        // The staff above carries no "TAB" but its treble clef with an 8 below, its left edge
        // 0.8 line spaces (1.6 mm) right of the margin.
        const DarkBox clef = DarkPixelsIn(image, 257, 200, 340, 440, lines);
        ASSERT_FALSE(clef.empty);
        EXPECT_NEAR(clef.left, 254 + 16, 2);
    }
}

}  // namespace

namespace {

// A voice over a piano's grand staff, staves 20 mm apart: the brace holds the piano's staves
// only, the bar lines run through the piano and through the voice on its own, and a smaller
// voice stave's lines stand three quarters as far apart.
TEST_F(StaffStyleExportTest, AVoiceOverAPianoIsBracedAndBarredByGroup) {
    for (const std::string kind : {"pdf", "png"}) {
        SCOPED_TRACE(kind);
        const QImage image =
            Exported({"--preset", "voice-piano", "--bars", "2", "--staves", "1"}, kind);
        ASSERT_FALSE(image.isNull());
        const std::vector<RuledLine> lines = FindRuledLines(image);
        ASSERT_EQ(lines.size(), 15u);
        EXPECT_NEAR(lines[5].Centre(), 454, 1);
        EXPECT_NEAR(lines[14].Centre(), 734, 1);
        // Left of the system line (column 254): the brace from the piano's top line to its
        // bottom one, nothing beside the voice.
        ExpectBox(DarkPixelsIn(image, 0, 440, 249, 750), {false, 209, 454, 244, 734}, 2,
                  "the brace");
        EXPECT_TRUE(DarkPixelsIn(image, 0, 240, 249, 350).empty) << "beside the voice";
        // The middle bar line, at 105 mm: through the voice's stave and, apart, the piano's.
        EXPECT_TRUE(DarkPixelsIn(image, 1045, 340, 1055, 445).empty)
            << "no bar line between the voice and the piano";
        EXPECT_NEAR(LongestDarkRun(image, 1050, 454, 0, 1, 300), 281, 3);
    }
    const QImage smaller = Exported({"--system", "5:0.75+5", "--system-space", "15mm"}, "png");
    const std::vector<RuledLine> lines = FindRuledLines(smaller);
    ASSERT_GE(lines.size(), 10u);
    for (int line = 0; line < 5; ++line)
        EXPECT_NEAR(lines[line].Centre(), 254 + line * 15, 1) << line;
    EXPECT_NEAR(lines[9].Centre(), 254 + 150 + 80, 1);
}

// Groups take a system line or none as the system's join: a brace or a bracket for the whole
// system as well is refused, naming the option.
TEST_F(StaffStyleExportTest, ASystemWithGroupsTakesNoJoinOfItsOwn) {
    for (const char* join : {"brace", "bracket"}) {
        const ExportResult run =
            RunProgram({"--settings", Folder.Write("korvel.ini", "[Defaults]\n"), "--system",
                        "5+{5+5}", "--join", join, Folder.Path() + "page.pdf"});
        EXPECT_EQ(run.status, 2) << join;
        EXPECT_NE(run.err.find(std::string("--join ") + join +
                               ": A system with groups of staves of its own is joined by a "
                               "system line or by none."),
                  std::string::npos)
            << run.err;
    }
    for (const char* join : {"line", "none"}) {
        const ExportResult run =
            RunProgram({"--settings", Folder.Write("korvel.ini", "[Defaults]\n"), "--system",
                        "[5+5]+{5+5}", "--join", join, Folder.Path() + "page.svg"});
        EXPECT_EQ(run.status, 0) << join << ": " << run.err;
    }
}

}  // namespace
