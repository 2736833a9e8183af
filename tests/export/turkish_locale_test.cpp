// korvel-export in a Turkish locale, where the C library's tolower leaves "I" as it is: every
// word, unit, paper and settings key written in capitals there makes the very file the same run
// in lower case makes in the C locale, without a word on standard error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/export_process.h"
#include "support/temp_folder.h"
#include "support/test_locales.h"

namespace {

using Arguments = std::vector<std::string>;

struct CaseRow {
    const char* name;
    Arguments capitals;  // run in tr_TR.UTF-8
    Arguments small;     // run in the C locale
    Arguments without;   // the same run without the word, whose page must differ
    // [Defaults] of a settings file for each run, when the row reads one.
    const char* capitalsDefaults = nullptr;
    const char* smallDefaults = nullptr;
    const char* withoutDefaults = nullptr;
};

const std::vector<std::string> kTurkish = {"LOCPATH=" + kTestLocalePath, "LANG=tr_TR.UTF-8",
                                           "LC_ALL=tr_TR.UTF-8"};
const std::vector<std::string> kClassic = {"LC_ALL=C"};

class TurkishExportTest : public ::testing::Test {
  protected:
    // The bytes of the page `arguments` make in `environment`, with a settings file holding
    // `defaults` when there is one; the run must succeed in silence.
    std::string Page(const char* run, Arguments arguments,
                     const std::vector<std::string>& environment, const char* defaults) {
        const std::string output = Folder.Path() + run + ".pdf";
        if (defaults != nullptr) {
            const std::string settings =
                Folder.Write(std::string(run) + ".ini", std::string("[Defaults]\n") + defaults);
            arguments.insert(arguments.begin(), {"--settings", settings});
        }
        arguments.push_back(output);
        const ExportResult result = RunProgram(arguments, environment);
        EXPECT_EQ(result.status, 0) << run << ": " << result.err;
        EXPECT_EQ(result.err, "") << run;
        return TempFolder::Exists(output) ? TempFolder::Read(output) : std::string();
    }

    TempFolder Folder;
};

TEST_F(TurkishExportTest, CapitalsReadAsInTheCLocale) {
    const std::string unfit = TurkishLocaleUnfit();
    if (!unfit.empty()) {
        GTEST_SKIP() << unfit;
    }
    const Arguments a4 = {"--paper", "A4"};
    const CaseRow rows[] = {
        {"unit",
         {"--paper", "A4", "--unit", "IN", "--between-lines", "0.1"},
         {"--paper", "A4", "--unit", "in", "--between-lines", "0.1"},
         {"--paper", "A4", "--between-lines", "0.1"}},
        {"preset",
         {"--paper", "A4", "--preset", "PIANO"},
         {"--paper", "A4", "--preset", "piano"},
         a4},
        {"join",
         {"--paper", "A4", "--system", "5+5", "--join", "LINE"},
         {"--paper", "A4", "--system", "5+5", "--join", "line"},
         {"--paper", "A4", "--system", "5+5"}},
        {"bar lines",
         {"--paper", "A4", "--system", "5+5", "--bars", "2", "--bar-lines", "SYSTEM"},
         {"--paper", "A4", "--system", "5+5", "--bars", "2", "--bar-lines", "system"},
         {"--paper", "A4", "--system", "5+5", "--bars", "2"}},
        {"margins",
         {"--paper", "A4", "--margins", "2IN"},
         {"--paper", "A4", "--margins", "2in"},
         a4},
        {"paper size", {"--paper", "8.5 X 11 IN"}, {"--paper", "8.5 x 11 in"}, a4},
        {"paper name", {"--paper", "LETTER"}, {"--paper", "letter"}, a4},
        {"settings word", a4, a4, a4, "System=5+5\nSystemJoin=LINE\n",
         "System=5+5\nSystemJoin=line\n", "System=5+5\n"},
        {"settings keys", a4, a4, a4, "SYSTEM=5+5\nSYSTEMJOIN=LINE\nBARLINES=SYSTEM\nBARS=3\n",
         "System=5+5\nSystemJoin=line\nBarLines=system\nBars=3\n", "System=5+5\nBars=3\n"},
    };
    for (const CaseRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string capitals = Page("capitals", row.capitals, kTurkish, row.capitalsDefaults);
        const std::string small = Page("small", row.small, kClassic, row.smallDefaults);
        const std::string without = Page("without", row.without, kClassic, row.withoutDefaults);
        ASSERT_FALSE(small.empty());
        EXPECT_TRUE(capitals == small) << "the page differs from the one of the C locale";
        EXPECT_FALSE(without == small) << "the word does not show on the page";
    }
}

}  // namespace
