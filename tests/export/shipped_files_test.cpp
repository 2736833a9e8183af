// The manual page and the bash completion installed with korvel-export know every option its
// --help lists, and the completion offers them, every paper name the program takes and the
// values of the other options, in any case.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "export/arguments.h"
#include "layout/staff_style.h"
#include "platform/draw/device_pages.h"
#include "platform/draw/paper_names.h"
#include "support/event_waits.h"
#include "support/temp_folder.h"
#include "support/test_locales.h"

namespace {

// The completion as the build fills it in and installs it.
const QString kCompletion = QStringLiteral(KORVEL_BINARY_DIR "/bash-completion/korvel-export");
const std::string kManualPage = KORVEL_SOURCE_DIR "/packaging/korvel-export.1.in";

// What the completion offers for the last of `words` typed after "korvel-export", one word a
// line.
std::string Complete(const QStringList& words) {
    QString line;
    for (const QString& word : words) {
        line += QStringLiteral(" '") + word + QLatin1Char('\'');
    }
    QProcess bash;
    bash.start(QStringLiteral("bash"),
               {QStringLiteral("-c"),
                QStringLiteral(
                    "source '%1' && COMP_WORDS=(korvel-export%2) && COMP_CWORD=%3 && "
                    "_korvel_export && for word in \"${COMPREPLY[@]}\"; do echo \"$word\"; done")
                    .arg(kCompletion, line)
                    .arg(words.size())});
    EXPECT_TRUE(bash.waitForFinished(kProcessWait));
    EXPECT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().toStdString();
    return bash.readAllStandardOutput().toStdString();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        lines.push_back(text.substr(at, end - at));
    }
    return lines;
}

// Every paper --paper takes by name: the standard papers, then the device pages.
std::vector<std::string> PaperNames() {
    std::vector<std::string> names = StandardPaperNames();
    for (const std::string& device : DevicePageKeys()) {
        names.push_back(device);
    }
    return names;
}

std::set<std::string> LongOptions(const std::string& text) {
    std::set<std::string> options;
    const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*[a-z]"));
    for (auto match = option.globalMatch(QString::fromStdString(text)); match.hasNext();) {
        options.insert(match.next().captured().toStdString());
    }
    return options;
}

TEST(ShippedFilesTest, ManualPageAndCompletionKnowEveryOption) {
    const std::set<std::string> help = LongOptions(ExportUsageText());
    ASSERT_GE(help.size(), 20u);
    std::string manual = TempFolder::Read(kManualPage);
    for (std::size_t at = manual.find("\\-"); at != std::string::npos; at = manual.find("\\-")) {
        manual.erase(at, 1);  // roff's escaped hyphens
    }
    EXPECT_EQ(LongOptions(manual), help);

    EXPECT_EQ(LongOptions(Complete({QStringLiteral("--")})), help);
}

// A width and height typed without a unit are offered the units, pixels among them, and the
// paper of that name if there is one; a name is completed from the papers.
TEST(ShippedFilesTest, CompletionOffersAPapersUnits) {
    EXPECT_EQ(Complete({QStringLiteral("--paper"), QStringLiteral("1404x1872")}),
              "1404x1872mm\n1404x1872cm\n1404x1872in\n1404x1872px\n");
    EXPECT_EQ(Complete({QStringLiteral("--paper"), QStringLiteral("10x13")}),
              "10x13\n10x13mm\n10x13cm\n10x13in\n10x13px\n");
    EXPECT_EQ(Complete({QStringLiteral("--paper"), QStringLiteral("Le")}),
              "Letter\nLegal\nLedger\nLegalExtra\nLetterExtra\nLetterPlus\nLetterSmall\n");
}

// Nothing typed yet, the completion offers every paper the program takes, each once: the device
// pages too, since they joined the papers.
TEST(ShippedFilesTest, CompletionOffersEveryPaperName) {
    const std::vector<std::string> names = PaperNames();
    ASSERT_GE(names.size(), 103u);
    std::vector<std::string> offered = Lines(Complete({QStringLiteral("--paper"), QString()}));
    EXPECT_EQ(offered.size(), names.size());
    EXPECT_EQ(std::set<std::string>(offered.begin(), offered.end()),
              std::set<std::string>(names.begin(), names.end()));
    for (const std::string& name : names) {
        EXPECT_TRUE(StandardPaperSetup(name) || FindDevicePage(name))
            << name << " is offered but not taken";
    }
}

// Values are matched whatever their case, as the program reads them, and the word becomes the
// program's own spelling.
TEST(ShippedFilesTest, CompletionMatchesValuesInAnyCase) {
    const struct {
        const char* option;
        const char* typed;
        const char* offered;
    } rows[] = {
        {"--paper", "a4", "A4\nA4Extra\nA4Plus\nA4Small\n"},
        {"--paper", "a4s", "A4Small\n"},
        {"--paper", "LETTERP", "LetterPlus\n"},
        {"--paper", "isob1", "ISOB1\nISOB10\n"},
        {"--paper", "envmon", "EnvMonarch\n"},
        {"--paper", "tab", "Tabloid\nTabloidExtra\n"},
        {"--paper", "rem", "reMarkable2\n"},
        {"--paper", "KINDLES", "KindleScribe\n"},
        {"--paper", "ipad", "iPadPro12.9\n"},
        {"--format", "P", "pdf\npng\n"},
        {"--format", "SV", "svg\n"},
        {"--unit", "C", "cm\n"},
        {"--preset", "Pi", "piano\n"},
        {"--preset", "",
         "single\npiano\norgan\nnotation-tab\nguitar-tab\nbass-tab\nchoir\n"
         "voice-piano\npercussion\nbass-notation-tab\n"},
        {"--join", "BR", "brace\nbracket\n"},
        {"--join", "", "none\nline\nbrace\nbracket\n"},
        {"--bar-lines", "", "join\nsystem\nstaves\nbetween\n"},
        {"--bar-lines", "ST", "staves\n"},
        // A clef for each stave: the words are offered for the part after the last "+".
        {"--clefs", "TRE", "treble\ntreble8\n"},
        {"--clefs", "alto+BA", "alto+bass\nalto+bass8\n"},
        {"--clefs-on", "F", "first\n"},
        {"--tab-spacing", "1", ""},
        {"--brace-staves", "1", ""},
        {"--staves", "1", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Complete({QString::fromUtf8(row.option), QString::fromUtf8(row.typed)}),
                  row.offered)
            << row.option << " " << row.typed;
    }
}

// Each paper name typed in lower case or in capitals completes to itself.
TEST(ShippedFilesTest, CompletionFindsEachPaperInEitherCase) {
    for (const std::string& name : PaperNames()) {
        for (const QString& typed :
             {QString::fromStdString(name).toLower(), QString::fromStdString(name).toUpper()}) {
            const std::vector<std::string> offered =
                Lines(Complete({QStringLiteral("--paper"), typed}));
            EXPECT_NE(std::find(offered.begin(), offered.end(), name), offered.end())
                << typed.toStdString();
        }
    }
}

// In a Turkish locale bash lower-cases "LI" as "lı"; the completion folds ASCII letters only,
// as the program reads the words.
TEST(ShippedFilesTest, CompletionFoldsCapitalsInATurkishLocale) {
    const std::string unfit = TurkishLocaleUnfit();
    if (!unfit.empty()) {
        GTEST_SKIP() << unfit;
    }
    const ScopedEnvironment turkish(InLocale(kTurkishLocale));
    const struct {
        const char* option;
        const char* typed;
        std::string offered;
    } rows[] = {
        {"--join", "LI", "line\n"},
        {"--unit", "I", "in\n"},
        {"--preset", "PI", "piano\n"},
        {"--bar-lines", "BETWEEN", "between\n"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Complete({QString::fromUtf8(row.option), QString::fromUtf8(row.typed)}),
                  row.offered)
            << row.option << " " << row.typed;
    }
}

// After --design and --save-design the completion offers design files and folders, nothing else.
TEST(ShippedFilesTest, CompletionOffersDesignFilesForTheDesignOptions) {
    TempFolder folder;
    const std::string designs = folder.Path() + "designs/";
    for (const char* name : {"piano.korvel", "korvel.ini", "page.pdf", "notes.txt"}) {
        folder.Write(std::string("designs/") + name, "");
    }
    folder.Write("designs/choir/inside.korvel", "");
    const QString typed = QString::fromStdString(designs);
    for (const char* option : {"--design", "--save-design"}) {
        std::vector<std::string> offered = Lines(Complete({option, typed}));
        std::sort(offered.begin(), offered.end());
        EXPECT_EQ(offered, (std::vector<std::string>{designs + "choir", designs + "piano.korvel"}))
            << option;
    }
}

}  // namespace
