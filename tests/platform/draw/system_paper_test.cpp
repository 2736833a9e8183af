// The system's default paper: PAPERSIZE, then the papersize file, then the locale's LC_PAPER,
// then A4; and the program's own locale left as it was.
#include <sys/stat.h>

#include <clocale>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/types.h"
#include "platform/draw/printer_settings.h"
#include "support/case_names.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "support/test_locales.h"

namespace {

struct PaperCase {
    const char* name;
    std::optional<std::string> paperSize;  // PAPERSIZE
    std::optional<std::string> paperFile;  // what the papersize file holds; nothing: no file
    std::optional<std::string> language;   // LANG
    std::optional<std::string> paper;      // LC_PAPER
    const char* expectedName;
    std::int16_t code;
    std::int16_t width;  // tenths of a millimetre
    std::int16_t length;
};

void PrintTo(const PaperCase& row, std::ostream* out) {
    *out << row.name;
}

class SystemPaper : public ::testing::TestWithParam<PaperCase> {};

TEST_P(SystemPaper, IsTheFirstThatNamesOne) {
    const PaperCase& row = GetParam();
    TempFolder folder;
    const std::string paperFile = folder.Path() + "papersize";
    if (row.paperFile) {
        folder.Write(paperFile, *row.paperFile);
    }
    const ScopedEnvironment environment({{"LOCPATH", kTestLocalePath},
                                         {"LC_ALL", std::nullopt},
                                         {"PAPERCONF", paperFile},
                                         {"PAPERSIZE", row.paperSize},
                                         {"LANG", row.language},
                                         {"LC_PAPER", row.paper}});
    const DevMode setup = LocaleDefaultSetup();
    EXPECT_EQ(LocaleDefaultPaperName(), row.expectedName);
    EXPECT_EQ(setup.dmPaperSize, row.code);
    EXPECT_EQ(setup.dmPaperWidth, row.width);
    EXPECT_EQ(setup.dmPaperLength, row.length);
    EXPECT_EQ(setup.dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_NE(setup.dmFields & DM_PAPERLENGTH, 0u);
}

constexpr char kDe[] = "de_DE.UTF-8";
constexpr char kUs[] = "en_US.UTF-8";

INSTANTIATE_TEST_SUITE_P(
    Sources, SystemPaper,
    ::testing::Values(
        PaperCase{"PAPERSIZE over the file", "letter", "a4\n", kDe, kDe, "Letter", 1, 2159, 2794},
        PaperCase{"PAPERSIZE in capitals", "A5", std::nullopt, kUs, kUs, "A5", 11, 1480, 2100},
        PaperCase{"the file, past comments", std::nullopt, "# the office's paper\n\n  legal  \n",
                  kDe, kDe, "Legal", 5, 2159, 3556},
        PaperCase{"the file over the locale", std::nullopt, "a4", kUs, kUs, "A4", 9, 2100, 2970},
        PaperCase{"a file of comments names none", std::nullopt, "# none chosen\n", kUs, kDe, "A4",
                  9, 2100, 2970},
        PaperCase{"an empty file names none", std::nullopt, "", kDe, kUs, "Letter", 1, 2159, 2794},
        PaperCase{"LC_PAPER over LANG", std::nullopt, std::nullopt, kUs, kDe, "A4", 9, 2100, 2970},
        PaperCase{"LC_PAPER of inches", std::nullopt, std::nullopt, kDe, kUs, "Letter", 1, 2159,
                  2794},
        PaperCase{"LANG alone", std::nullopt, std::nullopt, kUs, std::nullopt, "Letter", 1, 2159,
                  2794},
        PaperCase{"an unknown name falls to the locale", "papyrus", "a4", kDe, kUs, "Letter", 1,
                  2159, 2794},
        PaperCase{"an empty PAPERSIZE names none", "", std::nullopt, kUs, kUs, "Letter", 1, 2159,
                  2794},
        PaperCase{"a locale that is not there: A4", std::nullopt, std::nullopt, "xx_YY.UTF-8",
                  "xx_YY.UTF-8", "A4", 9, 2100, 2970}),
    RowName());

// A name the paper library is told that names no paper is found with where it was given, so
// that the programs can say so; the page is then the locale's. A known name, or none, is no such.
TEST(SystemPaperUnknown, IsNamedWithItsSource) {
    TempFolder folder;
    const std::string paperFile = folder.Path() + "papersize";
    const struct {
        const char* name;
        std::optional<std::string> paperSize;
        std::optional<std::string> paperFile;
        std::optional<std::string> unknown;  // the name found unknown
        bool fromVariable;
        const char* pageName;  // the paper used in its place, or chosen
    } rows[] = {
        {"an unknown PAPERSIZE", "bogus", "a4\n", "bogus", true, "Letter"},
        {"an unknown file entry", std::nullopt, "# the office's\npapyrus\n", "papyrus", false,
         "Letter"},
        {"a known PAPERSIZE", "a5", "bogus\n", std::nullopt, true, "A5"},
        {"a known file entry", std::nullopt, "legal\n", std::nullopt, false, "Legal"},
        {"neither names one", std::nullopt, "# none\n", std::nullopt, false, "Letter"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.paperFile) {
            folder.Write(paperFile, *row.paperFile);
        }
        const ScopedEnvironment environment({{"LOCPATH", kTestLocalePath},
                                             {"LC_ALL", std::nullopt},
                                             {"PAPERCONF", paperFile},
                                             {"PAPERSIZE", row.paperSize},
                                             {"LANG", kUs},
                                             {"LC_PAPER", kUs}});
        const std::optional<UnknownSystemPaper> unknown = FindUnknownSystemPaper();
        EXPECT_EQ(LocaleDefaultPaperName(), row.pageName);
        ASSERT_EQ(unknown.has_value(), row.unknown.has_value());
        if (unknown) {
            EXPECT_EQ(unknown->name, *row.unknown);
            EXPECT_EQ(unknown->source, row.fromVariable ? "PAPERSIZE" : paperFile);
        }
    }
}

// Reading the paper and the measurement of the locale leaves the program's locale alone: its
// numbers keep their point wherever the locale writes a comma.
// A papersize file that is a FIFO no one writes to is not read, by Korvel or by the paper
// library: the locale's paper stands. Read, it would keep this test waiting for ever.
TEST(SystemPaperFile, AFifoInItsPlaceIsNotWaitedOn) {
    TempFolder folder;
    const std::string paperFile = folder.Path() + "papersize";
    ASSERT_EQ(mkfifo(paperFile.c_str(), 0600), 0);
    const ScopedEnvironment environment({{"LOCPATH", kTestLocalePath},
                                         {"LC_ALL", std::nullopt},
                                         {"PAPERCONF", paperFile},
                                         {"PAPERSIZE", std::nullopt},
                                         {"LANG", kUs},
                                         {"LC_PAPER", kUs}});
    EXPECT_EQ(LocaleDefaultPaperName(), "Letter");
    EXPECT_EQ(LocaleDefaultSetup().dmPaperSize, 1);
}

TEST(SystemPaperLocale, TheProgramsLocaleIsKept) {
    const ScopedEnvironment environment(InLocale(kMetricLocale));
    const std::string before = std::setlocale(LC_ALL, nullptr);
    EXPECT_EQ(LocaleDefaultPaperName(), "A4");
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

}  // namespace
