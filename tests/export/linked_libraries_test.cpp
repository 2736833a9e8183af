// What korvel-export loads: libcups only through the print-system module, and that module only
// when the default printer's paper is wanted.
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

// The programs leave libcups to the module, and korvel-export the window toolkit, the print
// support and the help engine to the desktop program.
TEST(LinkedLibrariesTest, EachProgramLinksOnlyWhatItUses) {
    const std::vector<LinkRow> rows = {
        {ExportProgram(), "libcups", false},
        {ExportProgram(), "libQt6Help", false},
        {ExportProgram(), "libQt6Widgets", false},
        {ExportProgram(), "libQt6PrintSupport", false},
        {ExportProgram(), "libQt6Core", true},
        {KORVEL_BINARY_DIR "/bin/korvel", "libcups", false},
        {kModule, "libcups.so", true},
    };
    for (const LinkRow& row : rows) {
        const std::vector<std::string> needed = NeededLibraries(row.binary);
        ASSERT_TRUE(NamesLibrary(needed, "libc.so")) << row.binary << ": no dynamic section read";
        EXPECT_EQ(NamesLibrary(needed, row.library), row.linked)
            << row.binary << " and " << row.library;
    }
}

// Whether the loader's report of a run (LD_DEBUG=libs) shows the module being started.
bool ModuleLoaded(const std::string& report) {
    std::size_t start = 0;
    for (std::size_t end; (end = report.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view line(report.data() + start, end - start);
        if (line.find("calling init: ") != std::string_view::npos &&
            line.ends_with("/korvel-cups.so")) {
            return true;
        }
    }
    return false;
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

}  // namespace
