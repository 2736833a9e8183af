// Coloured pages written by korvel-export and read back: a PDF's colour operators (greys in
// DeviceGray, colours in DeviceRGB), an SVG's strokes and fills, a PNG's colour type and the
// colour of its pixels on a staff line and on the system line; colours and rastral sizes that
// cannot be read are refused with exit 2.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/export_process.h"
#include "support/temp_folder.h"

namespace {

struct ColourCase {
    const char* name;
    std::vector<std::string> options;
    std::vector<std::string> pdfHas;     // operators in the page's content
    std::vector<std::string> pdfHasNot;  // operators it must not hold
    std::vector<std::string> svgHas;
    int pngColourType;  // 0 grey, 2 RGB
    QColor staffInk;    // what a staff line's pixel is made of, as full coverage would show it
    QColor markInk;
};
void PrintTo(const ColourCase& row, std::ostream* out) {
    *out << row.name;
}

class ColourExport : public ::testing::TestWithParam<ColourCase> {
  protected:
    // The piano's systems with bars on A4, in `kind`, as korvel-export writes them.
    std::string Exported(const std::string& kind) {
        const std::string output = Folder.Path() + "page." + kind;
        std::vector<std::string> options{"--settings", Folder.Write("korvel.ini", "[Defaults]\n"),
                                         "--paper",    "A4",
                                         "--preset",   "piano",
                                         "--bars",     "4"};
        options.insert(options.end(), GetParam().options.begin(), GetParam().options.end());
        if (kind == "png") {
            options.insert(options.end(), {"--dpi", "254"});
        }
        options.push_back(output);
        const ExportResult run = RunProgram(options);
        EXPECT_EQ(run.status, 0) << run.err;
        return TempFolder::Read(output);
    }

    TempFolder Folder;
};

// The pixel of `image` darkest in its sum of channels along `length` pixels from x, y.
QColor DarkestAlong(const QImage& image, int x, int y, int stepX, int stepY, int length) {
    QColor darkest(Qt::white);
    for (int i = 0; i < length; ++i) {
        const QColor pixel = image.pixelColor(x + i * stepX, y + i * stepY);
        if (pixel.red() + pixel.green() + pixel.blue() <
            darkest.red() + darkest.green() + darkest.blue()) {
            darkest = pixel;
        }
    }
    return darkest;
}

// A line's pixel is its ink over white by the part of it the line covers, the same part in each
// channel: at least half of the channel the ink darkens most.
void ExpectInkOverWhite(const QColor& pixel, const QColor& ink, const std::string& what) {
    const int inkiest = std::max({255 - ink.red(), 255 - ink.green(), 255 - ink.blue()});
    const int darkened = std::max({255 - pixel.red(), 255 - pixel.green(), 255 - pixel.blue()});
    ASSERT_GE(darkened, inkiest / 2) << what << " is hardly drawn";
    const double part = static_cast<double>(darkened) / inkiest;
    EXPECT_NEAR(pixel.red(), 255 - (255 - ink.red()) * part, 3) << what;
    EXPECT_NEAR(pixel.green(), 255 - (255 - ink.green()) * part, 3) << what;
    EXPECT_NEAR(pixel.blue(), 255 - (255 - ink.blue()) * part, 3) << what;
}

TEST_P(ColourExport, PdfSetsEachColourInItsOwnColourSpace) {
    const std::string pdf = Exported("pdf");
    for (const std::string& op : GetParam().pdfHas) {
        EXPECT_NE(pdf.find(op), std::string::npos) << op;
    }
    for (const std::string& op : GetParam().pdfHasNot) {
        EXPECT_EQ(pdf.find(op), std::string::npos) << op;
    }
}

TEST_P(ColourExport, SvgStrokesAndFillsInTheColours) {
    const std::string svg = Exported("svg");
    for (const std::string& attribute : GetParam().svgHas) {
        EXPECT_NE(svg.find(attribute), std::string::npos) << attribute;
    }
}

TEST_P(ColourExport, PngIsGreyUnlessAColourIsNotGrey) {
    const std::string png = Exported("png");
    ASSERT_GT(png.size(), 26u);
    // The colour type byte of the image header.
    EXPECT_EQ(static_cast<int>(png[25]), GetParam().pngColourType);
    const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(png.data()),
                                          static_cast<int>(png.size()), "PNG");
    ASSERT_FALSE(image.isNull());
    // The first stave's top line lies at 25.4 mm, 254 pixels down; the system line at the left
    // margin runs down between the piano's two staves (rows 334 to 454).
    ExpectInkOverWhite(DarkestAlong(image, 1000, 248, 0, 1, 12), GetParam().staffInk,
                       "the staff line");
    ExpectInkOverWhite(DarkestAlong(image, 248, 400, 1, 0, 12), GetParam().markInk,
                       "the system line");
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ColourExport,
    ::testing::Values(
        // Black is the page of before: no colour is ever set.
        ColourCase{"Black",
                   {},
                   {},
                   {" G\n", " g\n", " RG\n", " rg\n"},
                   {"stroke=\"#000000\"", "fill=\"#000000\""},
                   0,
                   Qt::black,
                   Qt::black},
        ColourCase{"GreyStaffLinesAndMarks",
                   {"--staff-colour", "grey", "--mark-colour", "#404040"},
                   {"0.502 G\n", "0.251 G\n", "0.251 g\n"},
                   {" RG\n", " rg\n"},
                   {"stroke=\"#808080\"", "stroke=\"#404040\"", "fill=\"#404040\""},
                   0,
                   QColor(0x80, 0x80, 0x80),
                   QColor(0x40, 0x40, 0x40)},
        ColourCase{"GreyLinesRedMarks",
                   {"--staff-color", "Gray", "--mark-color", "#C00000"},
                   {"0.502 G\n", "0.753 0 0 RG\n", "0.753 0 0 rg\n"},
                   {},
                   {"stroke=\"#808080\"", "stroke=\"#c00000\"", "fill=\"#c00000\""},
                   2,
                   QColor(0x80, 0x80, 0x80),
                   QColor(0xc0, 0x00, 0x00)},
        ColourCase{"BlueLinesBlackMarks",
                   {"--staff-colour", "#0000ff"},
                   // The marks after the lines set black again, as a grey.
                   {"0 0 1 RG\n", "0 G\n"},
                   {" g\n", " rg\n"},
                   {"stroke=\"#0000ff\"", "stroke=\"#000000\"", "fill=\"#000000\""},
                   2,
                   QColor(0x00, 0x00, 0xff),
                   Qt::black}),
    RowName());

struct RefusedCase {
    const char* name;
    std::vector<std::string> options;
    std::string says;  // in the message
};
void PrintTo(const RefusedCase& row, std::ostream* out) {
    *out << row.name;
}

class RefusedExport : public ::testing::TestWithParam<RefusedCase> {};

// The reason on standard error, exit 2, and no file.
TEST_P(RefusedExport, ExitsWithTwoAndWritesNothing) {
    TempFolder folder;
    std::vector<std::string> options{"--settings", folder.Write("korvel.ini", "[Defaults]\n"),
                                     "--paper", "A4"};
    options.insert(options.end(), GetParam().options.begin(), GetParam().options.end());
    const std::string output = folder.Path() + "page.pdf";
    options.push_back(output);
    const ExportResult run = RunProgram(options);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(GetParam().options[0]), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(output)));
}

INSTANTIATE_TEST_SUITE_P(
    Options, RefusedExport,
    ::testing::Values(RefusedCase{"ColourWord", {"--staff-colour", "reddish"}, "#rrggbb"},
                      RefusedCase{"FiveHexDigits", {"--mark-colour", "#12345"}, "#rrggbb"},
                      RefusedCase{"NotHex", {"--mark-color", "#12345g"}, "#rrggbb"},
                      RefusedCase{"ControlCharacter",
                                  {"--staff-color",
                                   "gr\x1b"
                                   "ey"},
                                  "#rrggbb"},
                      RefusedCase{"RastralNine", {"--rastral", "9"}, "0 (a staff 9.2 mm high)"},
                      RefusedCase{"RastralMinusOne", {"--rastral", "-1"}, "rastral number"},
                      RefusedCase{"RastralWord", {"--rastral", "small"}, "rastral number"},
                      RefusedCase{"RastralTwoDigits", {"--rastral", "03"}, "rastral number"}),
    RowName());

// Each rastral size rules its staff at the table's height: four spaces from top line to bottom.
TEST(RastralExport, RulesTheStaffAtTheTablesHeight) {
    const struct {
        const char* number;
        double height;  // tenths of a millimetre, pixels at 254 dots per inch
    } rows[] = {{"0", 92}, {"3", 70}, {"8", 37}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        TempFolder folder;
        const std::string output = folder.Path() + "page.pdf";
        const ExportResult run =
            RunProgram({"--settings", folder.Write("korvel.ini", "[Defaults]\n"), "--paper", "A4",
                        "--rastral", row.number, output});
        ASSERT_EQ(run.status, 0) << run.err;
        const RenderedPage page = ReadPdfPage(output);
        ASSERT_GE(page.lines.size(), 5u);
        EXPECT_NEAR(page.lines[4].Centre() - page.lines[0].Centre(), row.height, 1);
    }
}

}  // namespace
