// The PDF and SVG writers on drawings made by hand, with what the staves do not draw yet: curves,
// text, colours and names outside ASCII. Read back by qpdf, poppler and the SVG document type.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include "platform/core/decimal_text_p.h"
#include "platform/draw/pdf_document_p.h"
#include "platform/draw/png_stream_p.h"
#include "platform/draw/svg_document_p.h"
#include "support/page_file_checks.h"
#include "support/pdf_lines.h"
#include "support/temp_folder.h"

namespace {

void ExpectBoxNear(const DarkBox& box, const DarkBox& expected) {
    ASSERT_FALSE(box.empty);
    EXPECT_NEAR(box.left, expected.left, 1);
    EXPECT_NEAR(box.top, expected.top, 1);
    EXPECT_NEAR(box.right, expected.right, 1);
    EXPECT_NEAR(box.bottom, expected.bottom, 1);
}

// A curve like a brace's, a line of text, a dark red line and a filled square on an A5 sheet.
PageDrawing Sample() {
    PageDrawing drawing;
    DrawnPath curve;
    curve.penWidth = 30;
    curve.steps = {{PathStep::Kind::MoveTo, {{{2000, 3000}}}},
                   {PathStep::Kind::CurveTo, {{{1500, 4000}, {2500, 5000}, {2000, 6000}}}}};
    drawing.items.push_back(curve);
    drawing.items.push_back(DrawnText{{3000, 2000}, 423, 0, "TAB & <more>"});
    DrawnPath line;
    line.penWidth = 15;
    line.colour = 0x800000;
    line.steps = {{PathStep::Kind::MoveTo, {{{2540, 10000}}}},
                  {PathStep::Kind::LineTo, {{{12260, 10000}}}}};
    drawing.items.push_back(line);
    DrawnPath square;  // 20 mm wide, filled in navy
    square.filled = true;
    square.colour = 0x000080;
    square.steps = {{PathStep::Kind::MoveTo, {{{10000, 500}}}},
                    {PathStep::Kind::LineTo, {{{12000, 500}}}},
                    {PathStep::Kind::LineTo, {{{12000, 2500}}}},
                    {PathStep::Kind::LineTo, {{{10000, 2500}}}}};
    drawing.items.push_back(square);
    return drawing;
}

// The sample's filled square at 0.1 mm a pixel: solid inside, not only along its edges.
void ExpectTheSquareFilled(const QImage& image) {
    ASSERT_FALSE(image.isNull());
    ExpectBoxNear(DarkPixelsIn(image, 900, 0, 1300, 290), {false, 1000, 50, 1199, 249});
    int light = 0;
    for (int y = 60; y < 240; ++y) {
        for (int x = 1010; x < 1190; ++x) {
            light += qGray(image.pixel(x, y)) >= 128 ? 1 : 0;
        }
    }
    EXPECT_EQ(light, 0) << "light pixels inside the square";
}

const PageSheet kA5{148000, 210000, "Notenpapier für Übungen (1)", "tests \\ writers"};

// The sample's straight line, at 0.1 mm a pixel: 100 mm down, from 25.4 mm to 122.6 mm. It is
// the lowest one found (the bar of the text's letters is as dark as a line).
void ExpectTheLineLast(const std::vector<RuledLine>& lines) {
    ASSERT_FALSE(lines.empty());
    EXPECT_NEAR(lines.back().Centre(), 1000, 1);
    EXPECT_NEAR(lines.back().firstColumn, 254, 1);
    EXPECT_NEAR(lines.back().lastColumn, 1225, 1);
}

std::string Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).toStdString();
}

TEST(PageWritersTest, DecimalTextIsExact) {
    const struct {
        std::int64_t scaled;
        int decimals;
        const char* text;
    } rows[] = {{5952756, 4, "595.2756"},
                {210000, 3, "210"},
                {-25, 1, "-2.5"},
                {7, 4, "0.0007"},
                {0, 3, "0"},
                {1234500, 3, "1234.5"},
                {-3, 0, "-3"},
                {100, 2, "1"}};
    for (const auto& row : rows) {
        EXPECT_EQ(DecimalText(row.scaled, row.decimals), row.text) << row.scaled;
    }
    EXPECT_EQ(ScaleRounded(210000, 720000, 25400), 5952756);
    EXPECT_EQ(ScaleRounded(-5, 1, 10), -1);
    EXPECT_EQ(ScaleRounded(4, 1, 10), 0);
}

TEST(PageWritersTest, PdfCarriesCurvesTextAndNamesAsDrawn) {
    TempFolder folder;
    const std::string pdf = folder.Write("sample.pdf", PdfDocument(kA5, Sample(), 3));

    EXPECT_EQ(QpdfProblems(pdf), "");
    EXPECT_EQ(PdfPageCount(pdf), 3);
    EXPECT_EQ(PdfTitle(pdf), kA5.title);
    // The text's box, in points from the top left: its line starts 20 mm down, 30 mm across.
    const std::string box = Output(QStringLiteral("pdftotext"), {"-bbox", "-f", "2", "-l", "2",
                                                                 QString::fromStdString(pdf), "-"});
    const QRegularExpression word(QStringLiteral(
        "xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">TAB<"));
    const QRegularExpressionMatch found = word.match(QString::fromStdString(box));
    ASSERT_TRUE(found.hasMatch()) << box;
    EXPECT_NEAR(found.captured(1).toDouble(), 30 / 25.4 * 72, 0.5);
    EXPECT_NEAR(found.captured(2).toDouble(), 20 / 25.4 * 72, 2);
    EXPECT_NEAR(found.captured(3).toDouble(), 20 / 25.4 * 72 + 12, 2);
    EXPECT_NE(box.find("&amp;"), std::string::npos) << "the rest of the text is there";
    ExpectTheLineLast(ReadPdfPage(pdf, 3).lines);
    // The square is filled in its colour, with no stroke.
    const std::string content = TempFolder::Read(pdf);
    EXPECT_NE(
        content.find("0 0 0.502 rg\n10000 500 m\n12000 500 l\n12000 2500 l\n10000 2500 l\nf\n"),
        std::string::npos)
        << content;
    ExpectTheSquareFilled(RenderPdfPage(pdf, 1));
}

TEST(PageWritersTest, SvgOfCurvesAndTextIsValid) {
    TempFolder folder;
    const std::string text = SvgDocument(kA5, Sample());
    const std::string svg = folder.Write("sample.svg", text);
    EXPECT_EQ(SvgProblems(svg), "");
    EXPECT_NE(text.find("<path d=\"M2000,3000C1500,4000 2500,5000 2000,6000\""), std::string::npos)
        << text;
    EXPECT_NE(text.find(">TAB &amp; &lt;more&gt;</text>"), std::string::npos);
    EXPECT_NE(text.find("<title>Notenpapier für Übungen (1)</title>"), std::string::npos);
    EXPECT_NE(text.find("stroke=\"#800000\""), std::string::npos);
    EXPECT_NE(text.find("<path d=\"M10000,500L12000,500L12000,2500L10000,2500\" fill=\"#000080\" "
                        "stroke=\"none\"/>"),
              std::string::npos);
    const QImage image = RenderSvg(svg);
    ASSERT_EQ(image.width(), 1480);
    ASSERT_EQ(image.height(), 2100);
    ExpectTheLineLast(FindRuledLines(image));
    ExpectTheSquareFilled(image);
}

// At 254 dots per inch, a pixel is 0.1 mm: the line lies at row 1000, the text above it.
TEST(PageWritersTest, PngOfCurvesAndTextShowsThemInPlace) {
    std::string png;
    ASSERT_EQ(WritePngImage(kA5, Sample(), 254, png), std::nullopt);
    QImage image;
    ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                                   static_cast<int>(png.size()), "PNG"));
    ASSERT_EQ(image.width(), 1480);
    ASSERT_EQ(image.height(), 2100);
    ExpectTheLineLast(FindRuledLines(image));
    const auto darkIn = [&image](int left, int top, int right, int bottom) {
        int dark = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        return dark;
    };
    EXPECT_GT(darkIn(300, 200, 500, 250), 100) << "the text's letters";
    EXPECT_GT(darkIn(150, 300, 250, 600), 30) << "the curve";
    EXPECT_EQ(darkIn(600, 300, 1400, 900), 0) << "nothing else";
    ExpectTheSquareFilled(image);
}

}  // namespace
