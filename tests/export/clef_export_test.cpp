// Clefs in korvel-export's pages, read back at 254 dots per inch (a pixel is 0.1 mm): drawn alike
// in every kind of file as outlines that need no font; refused on the command line where they
// cannot be drawn (exit 2, nothing written); left out of a stored design with a note.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <string>
#include <vector>

#include "platform/draw/music_font.h"
#include "support/export_process.h"
#include "support/pdf_lines.h"
#include "support/temp_folder.h"

namespace {

constexpr char kNoFont[] = "KORVEL_MUSIC_FONT=/nonexistent/emmentaler-20.otf";

class ClefExportTest : public ::testing::Test {
  protected:
    // Writes the page of `options` on A4 from a settings file holding `stored`.
    ExportResult Export(std::vector<std::string> options, const std::string& output,
                        const std::string& stored = "[Defaults]\n",
                        const std::vector<std::string>& extra = {}) {
        options.insert(options.end(),
                       {"--settings", Folder.Write("korvel.ini", stored), "--paper", "A4"});
        if (output.ends_with(".png"))
            options.insert(options.end(), {"--dpi", "254"});
        options.push_back(output);
        return RunProgram(options, extra);
    }
    QImage Image(const std::string& output) {
        return output.ends_with(".pdf") ? RenderPdfPage(output)
                                        : QImage(QString::fromStdString(output));
    }
    std::string Bytes(const std::string& output) { return TempFolder::Read(output); }

    TempFolder Folder;
};

// The piano's treble and bass clefs in a PDF and a PNG, each on its own stave where engraving
// puts it: the treble clef standing out of its stave above and below, the bass clef within its
// stave's top line and two spaces under its fourth, both 1.6 mm (0.8 line spaces) right of the
// margin at 25.4 mm. The PDF embeds no font: the clefs are outlines.
TEST_F(ClefExportTest, ThePianosClefsStandOnTheirStavesInEveryKindOfFile) {
    for (const std::string kind : {"pdf", "png"}) {
        SCOPED_TRACE(kind);
        const std::string output = Folder.Path() + "piano." + kind;
        const ExportResult run = Export({"--preset", "piano", "--staves", "1"}, output);
        ASSERT_EQ(run.status, 0) << run.err;
        const QImage image = Image(output);
        const std::vector<RuledLine> lines = FindRuledLines(image);
        ASSERT_EQ(lines.size(), 10u);
        const DarkBox treble = DarkPixelsIn(image, 257, 150, 330, 390, lines);
        const DarkBox bass = DarkPixelsIn(image, 257, 390, 330, 600, lines);
        ASSERT_FALSE(treble.empty);
        ASSERT_FALSE(bass.empty);
        EXPECT_NEAR(treble.left, 254 + 16, 2);
        EXPECT_NEAR(bass.left, 254 + 16, 2);
        // Line spaces of 2 mm are 20 pixels.
        EXPECT_GT(lines[0].Centre() - treble.top, 25);
        EXPECT_LT(lines[0].Centre() - treble.top, 45);
        EXPECT_GT(treble.bottom - lines[4].Centre(), 20);
        EXPECT_LT(treble.bottom - lines[4].Centre(), 40);
        // The bass clef from its top line down to two spaces under its F line, the fourth.
        EXPECT_NEAR(bass.top, lines[5].Centre(), 3);
        EXPECT_NEAR(bass.bottom, lines[6].Centre() + 40, 3);
    }
    const std::string pdf = Bytes(Folder.Path() + "piano.pdf");
    EXPECT_EQ(pdf.find("/FontFile"), std::string::npos) << "no font is embedded";
    const std::string svgFile = Folder.Path() + "piano.svg";
    ASSERT_EQ(Export({"--preset", "piano", "--staves", "1"}, svgFile).status, 0);
    EXPECT_EQ(Bytes(svgFile).find("<text"), std::string::npos);
}

// Clefs the command line asks for that cannot be drawn: exit 2 with the reason, no file.
TEST_F(ClefExportTest, ClefsThatCannotBeDrawnAreRefused) {
    const struct {
        std::vector<std::string> options;
        bool fontMissing;
        std::string message;
    } rows[] = {
        {{"--system", "5+6t", "--clefs", "treble+treble"},
         false,
         "--clefs \"treble+treble\": Stave 2 is a tablature stave: it carries \"TAB\" and takes no "
         "clef. Choose no clef for it."},
        {{"--system", "5+1", "--clefs", "none+bass"},
         false,
         "--clefs \"none+bass\": Stave 2 has 1 lines: a stave of fewer than five lines takes only "
         "the percussion clef."},
        {{"--clefs", "violin"},
         false,
         "--clefs \"violin\": give a clef for each stave, at most 1 (the system's staves), joined "
         "by +: none, treble, bass, alto, tenor, treble8, bass8 or percussion"},
        {{"--clefs", "treble+bass"},
         false,
         "--clefs \"treble+bass\": give a clef for each stave, at most 1 (the system's staves), "
         "joined by +: none, treble, bass, alto, tenor, treble8, bass8 or percussion"},
        {{"--clefs-on", "last"}, false, "--clefs-on \"last\": give every or first"},
        {{"--preset", "piano"},
         true,
         std::string("The music font ") + kMusicFontName +
             " is not installed, so the clefs cannot be drawn. Install it, or choose no clefs."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        const std::string output = Folder.Path() + "refused.pdf";
        const ExportResult run = Export(
            row.options, output, "[Defaults]\n",
            row.fontMissing ? std::vector<std::string>{kNoFont} : std::vector<std::string>{});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "korvel-export: " + row.message + "\n");
        EXPECT_FALSE(QFile::exists(QString::fromStdString(output)));
    }
}

// A stored design's clefs without the font, and a stored clef its stave cannot carry, are left
// out with a note: the page is the same design's page without them.
TEST_F(ClefExportTest, StoredClefsThatCannotBeDrawnAreLeftOutWithANote) {
    const std::string stave =
        "[Defaults]\nNumberStaves=3\nSystem=5+6t\nSystemSpace=20000\n"
        "SystemJoin=line\nBetweenStaves=60000\n";
    const std::string bare = Folder.Path() + "bare.pdf";
    ASSERT_EQ(Export({}, bare, stave).status, 0);

    const std::string noFont = Folder.Path() + "no-font.pdf";
    const ExportResult withoutFont =
        Export({}, noFont, stave + "Clefs=treble8\n", std::vector<std::string>{kNoFont});
    EXPECT_EQ(withoutFont.status, 0);
    EXPECT_NE(withoutFont.err.find(std::string("korvel-export: The music font ") + kMusicFontName +
                                   " is not installed: the page is drawn without its clefs."),
              std::string::npos)
        << withoutFont.err;
    EXPECT_EQ(Bytes(noFont), Bytes(bare));

    const std::string onTab = Folder.Path() + "on-tab.pdf";
    const ExportResult refused = Export({}, onTab, stave + "Clefs=none+treble\n");
    EXPECT_EQ(refused.status, 0);
    EXPECT_NE(refused.err.find("the stored Clefs \"none+treble\" is outside what the dialogs "
                               "accept: none is used"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(Bytes(onTab), Bytes(bare));
}

// Clefs on the first system of each page only: the later systems' starts are bare.
TEST_F(ClefExportTest, ClefsOnTheFirstSystemOnly) {
    const std::string output = Folder.Path() + "first.png";
    ASSERT_EQ(Export({"--staves", "3", "--clefs", "treble", "--clefs-on", "first"}, output).status,
              0);
    const QImage image = Image(output);
    const std::vector<RuledLine> lines = FindRuledLines(image);
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_FALSE(DarkPixelsIn(image, 257, lines[0].top - 50, 330, lines[4].top + 40, lines).empty);
    EXPECT_TRUE(DarkPixelsIn(image, 257, lines[5].top - 50, 330, lines[14].top + 40, lines).empty);
}

}  // namespace
