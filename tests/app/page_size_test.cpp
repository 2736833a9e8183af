// The page size from the printer's settings: their own dimensions, the paper table, landscape.
#include <QDialog>

#include <gtest/gtest.h>

#include "app/application.h"
#include "app/main_window.h"
#include "platform/print/printer.h"
#include "resources/program_paths.h"
#include "support/modal.h"
#include "support/temp_folder.h"
#include "support/test_locales.h"

namespace {

struct PageCase {
    const char* name;
    DevMode settings;
    PaperSize expected;
};

DevMode Settings(std::uint32_t fields, std::int16_t paper, std::int16_t orientation = 1,
                 std::int16_t width = 0, std::int16_t length = 0) {
    DevMode mode;
    mode.dmFields = fields;
    mode.dmPaperSize = paper;
    mode.dmOrientation = orientation;
    mode.dmPaperWidth = width;
    mode.dmPaperLength = length;
    return mode;
}

PaperSize PageFor(const DevMode& settings, const TempFolder& folder) {
    KorvelMainWindow window(nullptr, std::make_unique<TPrinter>(settings, folder.Path()));
    PaperSize size;
    window.UpdatePageSize(size);
    return size;
}

TEST(PageSize, FromEachSourceAndOrientation) {
    TempFolder folder;
    SetProgramPaths(folder.Path() + "korvel");
    KorvelApp app;
    const PageCase cases[] = {
        {"own dimensions win over the code",
         Settings(DM_PAPERLENGTH | DM_PAPERSIZE, 1, 1, 2100, 2970),
         {210000, 297000}},
        {"own dimensions in landscape",
         Settings(DM_PAPERLENGTH | DM_ORIENTATION, 9, 2, 2159, 2794),
         {279400, 215900}},
        {"A4 from the table", Settings(DM_PAPERSIZE, 9), {210000, 297000}},
        {"A4 landscape", Settings(DM_PAPERSIZE | DM_ORIENTATION, 9, 2), {297000, 210000}},
        {"landscape without its field bit", Settings(DM_PAPERSIZE, 9, 2), {210000, 297000}},
        {"Ledger is wide and turns tall", Settings(DM_ORIENTATION, 4, 2), {279400, 431800}},
        {"the code is read without its field bit", Settings(0, 5), {215900, 355600}},
        {"C5 stands after C4", Settings(0, 28), {162000, 229000}},
        {"last row of the table", Settings(0, 41), {215900, 330200}},
    };
    for (const PageCase& row : cases) {
        EXPECT_EQ(PageFor(row.settings, folder), row.expected) << row.name;
    }
}

// A paper nobody knows the size of, and the user cancels the question: the locale's default
// paper, turned for landscape.
TEST(PageSize, UnknownPaperCancelledTakesTheLocaleDefault) {
    TempFolder folder;
    SetProgramPaths(folder.Path() + "korvel");
    KorvelApp app;
    const DevMode fallback = LocaleDefaultSetup();
    const PaperSize localePaper{fallback.dmPaperWidth * 100, fallback.dmPaperLength * 100};
    EXPECT_TRUE(localePaper == PaperSize({210000, 297000}) ||
                localePaper == PaperSize({215900, 279400}));
    int asked = 0;
    const auto cancel = [&asked](QWidget* dialog) {
        ++asked;
        static_cast<QDialog*>(dialog)->reject();
    };
    for (std::int16_t code :
         {std::int16_t{24}, std::int16_t{0}, std::int16_t{-3}, std::int16_t{256}}) {
        WhenModalShown(cancel);
        EXPECT_EQ(PageFor(Settings(DM_PAPERSIZE, code), folder), localePaper) << code;
    }
    const PaperSize turned{localePaper.Height, localePaper.Width};
    WhenModalShown(cancel);
    EXPECT_EQ(PageFor(Settings(DM_PAPERSIZE | DM_ORIENTATION, 24, 2), folder), turned);
    EXPECT_EQ(asked, 5);
}

// With nothing in force and the question cancelled, the page is the system's paper: the
// papersize file's, else LC_PAPER's whatever LANG says.
TEST(PageSize, UnknownPaperCancelledTakesTheSystemsPaper) {
    TempFolder folder;
    SetProgramPaths(folder.Path() + "korvel");
    KorvelApp app;
    const std::string legal = folder.Write("papersize", "legal\n");
    const struct {
        std::string paperFile;
        const char* language;
        const char* paper;
        PaperSize expected;
    } rows[] = {
        {legal, kMetricLocale, kMetricLocale, {215900, 355600}},
        {folder.Path() + "none", kInchLocale, kMetricLocale, {210000, 297000}},
        {folder.Path() + "none", kMetricLocale, kInchLocale, {215900, 279400}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.paper);
        const ScopedEnvironment environment({{"LOCPATH", kTestLocalePath},
                                             {"LC_ALL", std::nullopt},
                                             {"PAPERSIZE", std::nullopt},
                                             {"PAPERCONF", row.paperFile},
                                             {"LANG", row.language},
                                             {"LC_PAPER", row.paper}});
        WhenModalShown([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        EXPECT_EQ(PageFor(Settings(DM_PAPERSIZE, 24), folder), row.expected);
    }
}

TEST(ProgramPaths, DirectoryEndsAtTheLastSeparator) {
    const struct {
        const char* path;
        const char* directory;
    } cases[] = {
        {"C:\\MUSIC\\PAPER.EXE", "C:\\MUSIC\\"},
        {"C:\\PAPER.EXE", "C:\\"},
        {"/usr/bin/korvel", "/usr/bin/"},
        {"/korvel", "/"},
        {"/opt/a\\b/korvel", "/opt/a\\b/"},
        {"/opt/a/b\\korvel", "/opt/a/b\\"},
        {"korvel", ""},
        {"", ""},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ExtractDirectory(row.path), row.directory) << row.path;
    }
    SetProgramPaths("C:\\MUSIC\\PAPER.EXE");
    EXPECT_EQ(ProgramDirectory, "C:\\MUSIC\\");
    EXPECT_EQ(HelpFilePath, "C:\\MUSIC\\korvel.hlp");
}

}  // namespace
