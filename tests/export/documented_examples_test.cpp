// The korvel-export examples of the README and of the help book's pages, run as they are written,
// each in a folder of its own with no stored design: every one ends well and writes what its
// comment says.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "layout/design.h"
#include "support/no_print_server.h"
#include "support/pdf_lines.h"
#include "support/temp_folder.h"

namespace {

// The lines of `text`'s code blocks (a README's fenced blocks, a page's <pre>) that start with
// "korvel-export ", with HTML's entities read.
std::vector<std::string> ExampleLines(const std::string& text) {
    std::vector<std::string> examples;
    bool inBlock = false;
    for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
        end = std::min(text.find('\n', at), text.size());
        QString line = QString::fromStdString(text.substr(at, end - at));
        if (line.startsWith(QStringLiteral("```")) || line.startsWith(QStringLiteral("<pre")) ||
            line.startsWith(QStringLiteral("</pre>"))) {
            inBlock = !inBlock && !line.startsWith(QStringLiteral("</pre>"));
        } else if (inBlock && line.startsWith(QStringLiteral("korvel-export "))) {
            line.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            examples.push_back(line.toStdString());
        }
    }
    return examples;
}

// The output an example names: the last word of its command, before a pipe or comment.
std::string OutputOf(const std::string& example) {
    std::string command = example.substr(0, example.find(" #"));
    command = command.substr(0, command.find(" |"));
    command.erase(command.find_last_not_of(' ') + 1);
    return command.substr(command.find_last_of(' ') + 1);
}

int PathCount(const std::string& svg) {
    int paths = 0;
    for (std::size_t at = svg.find("<path"); at != std::string::npos;
         at = svg.find("<path", at + 1)) {
        ++paths;
    }
    return paths;
}

// A rendered page's lines in tenths of a millimetre, and the design's bottom margin in the same.
constexpr int kTenthsPerMillimetre = 10;
int BottomMarginRow(const RenderedPage& page) {
    return page.height - ManuscriptDesign{}.MarginBottom / (1000 / kTenthsPerMillimetre);
}

// What each example says it writes, checked in the folder it ran in.
using OutputCheck = std::function<void(const std::string& folder)>;

const std::map<std::string, OutputCheck>& OutputChecks() {
    static const std::map<std::string, OutputCheck> checks{
        // Twenty full pages for a copy shop: each page is ruled down to the bottom margin, the
        // lowest line closer to it than one stave is to the next.
        {"paper.pdf",
         [](const std::string& folder) {
             const std::string pdf = folder + "paper.pdf";
             ASSERT_EQ(PdfPageCount(pdf), 20);
             for (int number = 1; number <= 20; ++number) {
                 const RenderedPage page = ReadPdfPage(pdf, number);
                 ASSERT_GE(page.lines.size(), 6u) << "page " << number;
                 const int pitch = page.lines[5].top - page.lines[0].top;
                 const int lowest = page.lines.back().Centre();
                 EXPECT_LE(lowest, BottomMarginRow(page) + 1) << "page " << number;
                 EXPECT_GT(lowest, BottomMarginRow(page) - pitch) << "page " << number;
             }
         }},
        // Twelve staves at true size: a Letter sheet in millimetres, five lines a stave.
        {"sheet.svg",
         [](const std::string& folder) {
             const std::string svg = TempFolder::Read(folder + "sheet.svg");
             EXPECT_NE(svg.find("width=\"215.9mm\" height=\"279.4mm\""), std::string::npos);
             EXPECT_EQ(PathCount(svg), 12 * 5);
         }},
        // An image at 600 dots per inch, which it carries.
        {"paper.png",
         [](const std::string& folder) {
             QImageReader::setAllocationLimit(0);  // larger than Qt reads unasked
             const QImage image(QString::fromStdString(folder + "paper.png"));
             ASSERT_FALSE(image.isNull());
             EXPECT_EQ(image.dotsPerMeterX(), 23622);
             EXPECT_EQ(image.dotsPerMeterY(), 23622);
         }},
        // To standard output, handed on to the printer: the job is an 8.5 by 11 inch PDF page.
        {"-",
         [](const std::string& folder) {
             const RenderedPage page = ReadPdfPage(folder + "printed.pdf");
             EXPECT_NEAR(page.width, 2159, 1);
             EXPECT_NEAR(page.height, 2794, 1);
             EXPECT_FALSE(page.lines.empty());
         }},
        // A tablet's screen: exactly its pixels.
        {"template.png",
         [](const std::string& folder) {
             const QImage image(QString::fromStdString(folder + "template.png"));
             EXPECT_EQ(image.size(), QSize(1404, 1872));
         }},
        // A Kindle Scribe's screen on its side: its pixels across, at its resolution.
        {"scribe.png",
         [](const std::string& folder) {
             const QImage image(QString::fromStdString(folder + "scribe.png"));
             EXPECT_EQ(image.size(), QSize(2480, 1860));
             EXPECT_EQ(image.dotsPerMeterX(), 11811);  // 300 dots per inch
         }},
        // An iPad Pro's screen as a PDF page filled with staves: 2048 and 2732 pixels at 264 per
        // inch are 197.04 and 262.85 mm, and the lowest line is within a stave of the bottom
        // margin.
        {"ipad.pdf",
         [](const std::string& folder) {
             const RenderedPage page = ReadPdfPage(folder + "ipad.pdf");
             EXPECT_NEAR(page.width, 1970, 1);
             EXPECT_NEAR(page.height, 2629, 1);
             ASSERT_GE(page.lines.size(), 10u);
             const int pitch = page.lines[5].top - page.lines[0].top;
             EXPECT_GT(page.lines.back().Centre(), BottomMarginRow(page) - pitch);
         }},
        // Six grand staves: twelve staves of five lines.
        {"piano.pdf",
         [](const std::string& folder) {
             EXPECT_EQ(ReadPdfPage(folder + "piano.pdf").lines.size(), 6u * 2 * 5);
         }},
        // Five systems of a staff over a six-line tablature stave.
        {"tab.pdf",
         [](const std::string& folder) {
             EXPECT_EQ(ReadPdfPage(folder + "tab.pdf").lines.size(), 5u * (5 + 6));
         }},
    };
    return checks;
}

// Runs `example` with bash in `folder`, with the built programs first on the path and a printer
// command that keeps the job it is given as printed.pdf; its exit status.
int RunExample(const std::string& example, const TempFolder& where) {
    const std::string folder = where.Path();
    const std::string printer = where.Write("commands/lp", "#!/bin/sh\ncat > printed.pdf\n");
    QFile::setPermissions(QString::fromStdString(printer),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("PATH"), QStringLiteral(KORVEL_BINARY_DIR "/bin:") +
                                                   QString::fromStdString(folder + "commands:") +
                                                   environment.value(QStringLiteral("PATH")));
    QProcess bash;
    bash.setProcessEnvironment(environment);
    bash.setWorkingDirectory(QString::fromStdString(folder));
    bash.start(QStringLiteral("bash"), {QStringLiteral("-o"), QStringLiteral("pipefail"),
                                        QStringLiteral("-c"), QString::fromStdString(example)});
    if (!bash.waitForFinished(60000) || bash.exitStatus() != QProcess::NormalExit) {
        return -1;
    }
    EXPECT_EQ(bash.readAllStandardError().toStdString(), "") << example;
    return bash.exitCode();
}

struct DocumentRow {
    const char* name;
    std::string path;
    std::size_t examples;
};

TEST(DocumentedExamplesTest, EachExampleWritesWhatItsCommentSays) {
    const DocumentRow documents[] = {
        {"README", KORVEL_SOURCE_DIR "/README.md", 7},
        {"help book", KORVEL_SOURCE_DIR "/help/export.html", 7},
        {"help book's device pages", KORVEL_SOURCE_DIR "/help/devices.html", 3},
    };
    for (const DocumentRow& document : documents) {
        const std::vector<std::string> examples = ExampleLines(TempFolder::Read(document.path));
        EXPECT_EQ(examples.size(), document.examples) << document.name;
        for (const std::string& example : examples) {
            SCOPED_TRACE(std::string(document.name) + ": " + example);
            const auto check = OutputChecks().find(OutputOf(example));
            ASSERT_NE(check, OutputChecks().end()) << "no check for what it writes";
            TempFolder folder;
            ASSERT_EQ(RunExample(example, folder), 0);
            check->second(folder.Path());
        }
    }
}

}  // namespace
