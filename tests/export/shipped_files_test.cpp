// The manual page and the bash completion installed with korvel-export know every option its
// --help lists, and the completion offers them, every paper name the program takes and the
// values of the other options, in any case.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "export/arguments.h"
#include "layout/staff_style.h"
#include "platform/draw/device_pages.h"
#include "platform/draw/paper_names.h"
#include "support/event_waits.h"
#include "support/long_options.h"
#include "support/temp_folder.h"
#include "support/test_locales.h"

namespace {

// The completion as the build fills it in and installs it.
const QString kCompletion = QStringLiteral(KORVEL_BINARY_DIR "/bash-completion/korvel-export");
const std::string kManualPage = KORVEL_SOURCE_DIR "/packaging/korvel-export.1.in";

// What the completion offers for the last of `words` typed after "korvel-export", one word a
// line, in the folder `folder` (the test's own when empty) with bash's `shopt` settings run first.
std::string Complete(const QStringList& words, const QString& folder = QString(),
                     const QString& shopt = QString()) {
    QString line;
    for (QString word : words) {
        word.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
        line += QStringLiteral(" '") + word + QLatin1Char('\'');
    }
    QProcess bash;
    if (!folder.isEmpty()) {
        bash.setWorkingDirectory(folder);
    }
    bash.start(QStringLiteral("bash"),
               {QStringLiteral("-c"),
                QStringLiteral("%4 source '%1' && COMP_WORDS=(korvel-export%2) && COMP_CWORD=%3 && "
                               "_korvel_export && for word in \"${COMPREPLY[@]}\"; do echo "
                               "\"$word\"; done")
                    .arg(kCompletion, line)
                    .arg(words.size())
                    .arg(shopt.isEmpty() ? QString() : shopt + QLatin1Char(';'))});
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

// File names are offered whole, blanks and all, whether bash's extglob is on or off: the output
// as the folders and the page files (.pdf, .svg, .png in any case), --settings as the folders
// and the .ini files, a name typed with its blank escaped or after a quote as well.
TEST(ShippedFilesTest, CompletionOffersWholeFileNames) {
    TempFolder folder;
    for (const char* file : {"my page.pdf", "my page.txt", "Notes.PDF", "score.svg",
                             "settings file.ini", "my folder/keep.txt"}) {
        folder.Write(std::string("files/") + file, "");
    }
    const struct {
        const char* name;
        QStringList words;
        std::set<std::string> offered;
    } rows[] = {
        {"output by a blank's first half", {"my"}, {"my folder", "my page.pdf"}},
        {"output with its blank escaped", {"my\\ p"}, {"my page.pdf"}},
        {"output after a quote", {"'my p"}, {"my page.pdf"}},
        {"every page file and folder",
         {""},
         {"my folder", "my page.pdf", "Notes.PDF", "score.svg"}},
        {"an extension in capitals", {"N"}, {"Notes.PDF"}},
        {"nothing but page files", {"my page.t"}, {}},
        {"settings file", {"--settings", "se"}, {"settings file.ini"}},
        {"settings folder", {"--settings", "my"}, {"my folder"}},
        {"settings after =", {"--settings=se"}, {"--settings=settings file.ini"}},
        {"output after an option's value", {"--paper", "A4", "sc"}, {"score.svg"}},
    };
    for (const QString& shopt :
         {QStringLiteral("shopt -u extglob"), QStringLiteral("shopt -s extglob")}) {
        for (const auto& row : rows) {
            const std::vector<std::string> lines =
                Lines(Complete(row.words, QString::fromStdString(folder.Path() + "files"), shopt));
            EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()), row.offered)
                << row.name << ", " << shopt.toStdString();
            EXPECT_EQ(lines.size(), row.offered.size()) << row.name << ", " << shopt.toStdString();
        }
    }
}

// An option's value after "=" is completed as after a blank, whether bash parts the word at the
// "=" (its default: "--paper", "=", "A") or not ("--paper=A", offered with the option in front).
TEST(ShippedFilesTest, CompletionOffersValuesAfterEquals) {
    const struct {
        QStringList words;
        std::string offered;
    } rows[] = {
        {{"--paper", "=", "a4s"}, "A4Small\n"},
        {{"--paper=a4s"}, "--paper=A4Small\n"},
        {{"--join", "=", "BR"}, "brace\nbracket\n"},
        {{"--join=BR"}, "--join=brace\n--join=bracket\n"},
        {{"--join", "="}, "none\nline\nbrace\nbracket\n"},
        {{"--join="}, "--join=none\n--join=line\n--join=brace\n--join=bracket\n"},
        {{"--clefs=alto+BA"}, "--clefs=alto+bass\n--clefs=alto+bass8\n"},
        {{"--staves", "=", "1"}, ""},
        {{"--title="}, ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Complete(row.words), row.offered)
            << row.words.join(QLatin1Char(' ')).toStdString();
    }
    // Every paper by its first letter, as after a blank.
    for (const char* typed : {"A", "b", "Let"}) {
        const std::string afterBlank =
            Complete({QStringLiteral("--paper"), QString::fromLatin1(typed)});
        ASSERT_FALSE(afterBlank.empty()) << typed;
        EXPECT_EQ(
            Complete({QStringLiteral("--paper"), QStringLiteral("="), QString::fromLatin1(typed)}),
            afterBlank)
            << typed;
        std::string prefixed;
        for (const std::string& paper : Lines(afterBlank)) {
            prefixed += "--paper=" + paper + "\n";
        }
        EXPECT_EQ(Complete({QStringLiteral("--paper=") + QString::fromLatin1(typed)}), prefixed)
            << typed;
    }
}

// The ENVIRONMENT section of a manual page, roff's escaped hyphens made plain.
std::string EnvironmentSection(const std::string& page) {
    std::string text = TempFolder::Read(KORVEL_SOURCE_DIR "/packaging/" + page);
    const std::size_t start = text.find("\n.SH ENVIRONMENT\n");
    const std::size_t end = text.find("\n.SH ", start + 1);
    return start == std::string::npos ? std::string() : text.substr(start, end - start);
}

// Every variable the programs' code reads (a name in capitals in a file that reads the
// environment), and those the libraries read for them, is named in both manual pages'
// ENVIRONMENT.
TEST(ShippedFilesTest, ManualPagesNameEveryVariableTheProgramsRead) {
    std::set<std::string> variables = {"PAPERCONF", "LC_PAPER", "LC_MEASUREMENT", "LANGUAGE",
                                       "CUPS_SERVER"};
    const QRegularExpression reads(QStringLiteral("getenv|qgetenv|qEnvironmentVariable"));
    const QRegularExpression name(QStringLiteral("\"([A-Z][A-Z_]{2,})\""));
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(KORVEL_SOURCE_DIR "/src")) {
        if (entry.path().extension() != ".cpp") {
            continue;
        }
        const QString code = QString::fromStdString(TempFolder::Read(entry.path().string()));
        if (!code.contains(reads)) {
            continue;
        }
        for (auto match = name.globalMatch(code); match.hasNext();) {
            variables.insert(match.next().captured(1).toStdString());
        }
    }
    ASSERT_GE(variables.size(), 15u);
    for (const char* page : {"korvel.1.in", "korvel-export.1.in"}) {
        const std::string section = EnvironmentSection(page);
        ASSERT_FALSE(section.empty()) << page << " has no ENVIRONMENT";
        for (const std::string& variable : variables) {
            EXPECT_NE(section.find(variable), std::string::npos) << page << " lacks " << variable;
        }
    }
}

// The manual pages as built render without a warning.
TEST(ShippedFilesTest, ManualPagesRenderWithoutWarnings) {
    for (const char* page : {"korvel.1", "korvel-export.1"}) {
        QProcess groff;
        groff.start(QStringLiteral("groff"),
                    {QStringLiteral("-ww"), QStringLiteral("-z"), QStringLiteral("-man"),
                     QStringLiteral("-Tutf8"),
                     QStringLiteral(KORVEL_BINARY_DIR "/packaging/") + QString::fromLatin1(page)});
        ASSERT_TRUE(groff.waitForFinished(kProcessWait)) << page;
        EXPECT_EQ(groff.exitCode(), 0) << page;
        EXPECT_EQ(groff.readAllStandardError().toStdString(), "") << page;
    }
}

// After --design and --save-design the completion offers design files and folders, nothing
// else.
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
