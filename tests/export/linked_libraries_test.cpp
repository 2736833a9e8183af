// What korvel-export loads: libcups only through the print-system module, and that module only
// when the default printer's paper is wanted; Qt Gui and libpng only through the PNG module, and
// that module only for a PNG image; FreeType and the paper library only when it needs them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <string>
#include <string_view>
#include <vector>

#include "support/cups_server.h"
#include "support/export_process.h"
#include "support/pdf_lines.h"
#include "support/temp_folder.h"

namespace {

const std::string kModule = KORVEL_BINARY_DIR "/" KORVEL_MODULE_SUBDIR "/korvel-cups.so";
const std::string kPngModule = KORVEL_BINARY_DIR "/" KORVEL_MODULE_SUBDIR "/korvel-png.so";
const std::string kPrintModule = KORVEL_BINARY_DIR "/" KORVEL_MODULE_SUBDIR "/korvel-print.so";

// The libraries `binary` names in its dynamic section, as the loader reads them.
std::vector<std::string> NeededLibraries(const std::string& binary) {
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"),
                  {QStringLiteral("-dW"), QString::fromStdString(binary)});
    if (!readelf.waitForFinished(30000) || readelf.exitCode() != 0) {
        return {};
    }
    const QString table = QString::fromUtf8(readelf.readAllStandardOutput());
    static const QRegularExpression kNeeded(
        QStringLiteral(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])"));
    std::vector<std::string> needed;
    for (auto match = kNeeded.globalMatch(table); match.hasNext();) {
        needed.push_back(match.next().captured(1).toStdString());
    }
    return needed;
}

bool NamesLibrary(const std::vector<std::string>& needed, const std::string& prefix) {
    for (const std::string& library : needed) {
        if (library.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

struct LinkRow {
    std::string binary;
    std::string library;
    bool linked;
};

// The programs leave libcups to the print-system module, korvel-export Qt Gui and libpng to the
// PNG module, and the window toolkit to the desktop program, whose Qt printing is its print
// module's.
TEST(LinkedLibrariesTest, EachProgramLinksOnlyWhatItUses) {
    const std::vector<LinkRow> rows = {
        {ExportProgram(), "libcups", false},
        {ExportProgram(), "libQt6Help", false},
        {ExportProgram(), "libQt6Widgets", false},
        {ExportProgram(), "libQt6PrintSupport", false},
        {ExportProgram(), "libQt6Core", true},
        {ExportProgram(), "libQt6Gui", false},
        {ExportProgram(), "libpng", false},
        {ExportProgram(), "libfreetype", false},
        {ExportProgram(), "libpaper", false},
        {kPngModule, "libQt6Gui", true},
        {kPngModule, "libpng", true},
        {KORVEL_BINARY_DIR "/bin/korvel", "libcups", false},
        {KORVEL_BINARY_DIR "/bin/korvel", "libQt6PrintSupport", false},
        {kPrintModule, "libQt6PrintSupport", true},
        {kModule, "libcups.so", true},
    };
    for (const LinkRow& row : rows) {
        const std::vector<std::string> needed = NeededLibraries(row.binary);
        ASSERT_TRUE(NamesLibrary(needed, "libc.so")) << row.binary << ": no dynamic section read";
        EXPECT_EQ(NamesLibrary(needed, row.library), row.linked)
            << row.binary << " and " << row.library;
    }
}

// Whether the loader's report of a run (LD_DEBUG=libs) shows a library whose file name starts
// with `name` being started.
bool LibraryStarted(const std::string& report, std::string_view name) {
    std::size_t start = 0;
    for (std::size_t end; (end = report.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view line(report.data() + start, end - start);
        const std::size_t init = line.find("calling init: ");
        if (init != std::string_view::npos && line.substr(line.rfind('/') + 1).starts_with(name)) {
            return true;
        }
    }
    return false;
}

bool ModuleLoaded(const std::string& report) {
    return LibraryStarted(report, "korvel-cups.so");
}

struct LoadRow {
    std::vector<std::string> options;
    bool loaded;
};

// A paper given costs no print system; without one the module is loaded to ask for the
// default printer's. A server that refuses the connection keeps both runs quick.
TEST(LinkedLibrariesTest, TheModuleIsLoadedOnlyForThePrintersPaper) {
    TempFolder folder;
    const std::string output = folder.Path() + "page.pdf";
    const std::vector<LoadRow> rows = {{{"--paper", "A4"}, false}, {{}, true}};
    for (const LoadRow& row : rows) {
        std::vector<std::string> arguments = row.options;
        arguments.push_back(output);
        QFile::remove(QString::fromStdString(output));
        const ExportResult run =
            RunProgram(arguments, {"LD_DEBUG=libs", "CUPS_SERVER=127.0.0.1:9"});
        ASSERT_EQ(run.status, 0) << run.err;
        // The page is written first, so the run has got as far as the print system's part.
        ASSERT_TRUE(QFile::exists(QString::fromStdString(output)));
        EXPECT_EQ(ModuleLoaded(run.err), row.loaded) << "options: " << row.options.size();
    }
}

// A program whose module is not where it looks carries on as if there were no print server: the
// page is the locale's paper even though the default printer's is Legal.
TEST(LinkedLibrariesTest, WithoutTheModuleTheLocalesPaper) {
    TempFolder folder;
    const std::string program = folder.Path() + "bin/korvel-export";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder.Path() + "bin")));
    ASSERT_TRUE(
        QFile::copy(QString::fromStdString(ExportProgram()), QString::fromStdString(program)));
    QFile::setPermissions(QString::fromStdString(program),
                          QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    CupsServer server;
    ASSERT_TRUE(server.Start()) << server.Error();
    ASSERT_TRUE(server.Command("lpadmin", {"-p", CupsServer::kQueue, "-o", "PageSize=Legal"}));
    const std::string output = folder.Path() + "page.pdf";
    const std::vector<std::string> environment = {"CUPS_SERVER=" + server.Address(),
                                                  "LC_ALL=de_DE.UTF-8", "LD_DEBUG=libs"};

    ExportResult run = RunProgram({output}, environment, program);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(ModuleLoaded(run.err));
    RenderedPage page = ReadPdfPage(output);
    EXPECT_NEAR(page.width, 2100, 1);  // A4, the locale's
    EXPECT_NEAR(page.height, 2970, 1);
    EXPECT_EQ(page.lines.size(), 10u);

    // The same server, the program's own module: the printer's Legal.
    run = RunProgram({output}, environment);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(ModuleLoaded(run.err));
    page = ReadPdfPage(output);
    EXPECT_NEAR(page.width, 2159, 1);
}

struct FormatRow {
    std::string name;
    std::vector<std::string> arguments;  // the output file's name follows them when given
    std::string output;                  // "" for none
    int status;
    bool gui;           // Qt Gui and the PNG module
    bool freeType;      // for the clefs' outlines, or with Qt Gui
    bool paperLibrary;  // for the system's paper
};

// Only a PNG image loads Qt Gui (with the PNG module); the version, the help, a refusal and a
// PDF or SVG file run on Qt Core and the program's own writers. FreeType comes only for a clef
// (or with Qt Gui), the paper library only when no paper is given.
TEST(LinkedLibrariesTest, OnlyAPngImageLoadsQtGui) {
    TempFolder folder;
    const std::vector<FormatRow> rows = {
        {"version", {"--version"}, "", 0, false, false, false},
        {"help", {"--help"}, "", 0, false, false, false},
        {"refusal", {"--paper", "Nonesuch"}, "page.pdf", 2, false, false, false},
        {"pdf", {"--paper", "A4"}, "page.pdf", 0, false, false, false},
        {"svg", {"--paper", "A4"}, "page.svg", 0, false, false, false},
        {"pdf with a clef",
         {"--paper", "A4", "--clefs", "treble"},
         "page.pdf",
         0,
         false,
         true,
         false},
        {"pdf on the system's paper", {}, "page.pdf", 0, false, false, true},
        {"png", {"--paper", "A4", "--dpi", "50"}, "page.png", 0, true, true, false},
    };
    for (const FormatRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> arguments = row.arguments;
        if (!row.output.empty()) {
            arguments.push_back(folder.Path() + row.output);
        }
        // A server that refuses the connection keeps the system's paper quick.
        const ExportResult run =
            RunProgram(arguments, {"LD_DEBUG=libs", "CUPS_SERVER=127.0.0.1:9"});
        ASSERT_EQ(run.status, row.status)
            << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
        // The loader's report is there: Qt Core is started in every run.
        ASSERT_TRUE(LibraryStarted(run.err, "libQt6Core.so"));
        EXPECT_EQ(LibraryStarted(run.err, "libQt6Gui.so"), row.gui);
        EXPECT_EQ(LibraryStarted(run.err, "korvel-png.so"), row.gui);
        EXPECT_EQ(LibraryStarted(run.err, "libfreetype.so"), row.freeType);
        EXPECT_EQ(LibraryStarted(run.err, "libpaper.so"), row.paperLibrary);
        if (row.status == 0 && !row.output.empty()) {
            EXPECT_GT(QFile(QString::fromStdString(folder.Path() + row.output)).size(), 0);
        }
    }
}

// Without its module a program still writes PDF and SVG, and says why it cannot write a PNG.
TEST(LinkedLibrariesTest, WithoutThePngModuleAPngIsRefusedWithTheReason) {
    TempFolder folder;
    const std::string program = folder.Path() + "bin/korvel-export";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder.Path() + "bin")));
    ASSERT_TRUE(
        QFile::copy(QString::fromStdString(ExportProgram()), QString::fromStdString(program)));
    QFile::setPermissions(QString::fromStdString(program),
                          QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    const std::string pdf = folder.Path() + "page.pdf";
    ExportResult run = RunProgram({"--paper", "A4", pdf}, {}, program);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadPdfPage(pdf).lines.size(), 10u);

    const std::string png = folder.Path() + "page.png";
    run = RunProgram({"--paper", "A4", png}, {}, program);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("PNG images cannot be made"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("korvel-png.so"), std::string::npos) << run.err;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(png)));
}

}  // namespace
