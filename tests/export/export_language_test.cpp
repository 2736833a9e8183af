// korvel-export speaks the user's language as the desktop program chooses it (LANGUAGE before
// LC_ALL, LC_MESSAGES and LANG; English under C or POSIX whatever LANGUAGE says): its --help, its
// own refusals and the string table's texts it repeats, with option names left as they are.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTranslator>
#include <set>
#include <string>
#include <vector>

#include "export/arguments.h"
#include "support/case_names.h"
#include "support/export_process.h"
#include "support/long_options.h"
#include "support/temp_folder.h"

namespace {

// The build's translation of `text` in `context` into `language` ("de"), or empty when the
// translation has none.
std::string Translated(const char* language, const char* context, const std::string& text) {
    QTranslator translator;
    const QString file = QStringLiteral(KORVEL_BINARY_DIR "/bin/translations/korvel_%1.qm")
                             .arg(QString::fromLatin1(language));
    EXPECT_TRUE(translator.load(file)) << file.toStdString();
    return translator.translate(context, text.c_str()).toStdString();
}

// `text` with each run of blanks and line ends made one blank, as a text reads across the lines
// --help sets it in.
std::string Unwrapped(const std::string& text) {
    return QString::fromStdString(text).simplified().toStdString();
}

// Texts of --help from each kind of its parts: a paragraph, an option's description beside the
// option and one below a long option, a way of measuring, a note in the second column.
const char* const kUsageSamples[] = {
    "Writes blank manuscript paper, the design the Korvel desktop program keeps, as a PDF, SVG or "
    "PNG file chosen by the extension of OUTPUT (.pdf, .svg, .png). OUTPUT - writes to standard "
    "output, with --format.",
    "the kind of file, for - or to confirm the extension",
    "how the staves of a system are joined: a system line, and a brace or a bracket left of it "
    "(a system with groups: line or none)",
    "from the top line of a stave to the top line of the next",
    "Both are worked out after every other design option, and count systems.",
};

// The language variables of a row, every other one cleared so the machine's own do not count.
std::vector<std::string> LanguageEnvironment(const std::vector<std::string>& set) {
    std::vector<std::string> variables = {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG="};
    variables.insert(variables.end(), set.begin(), set.end());
    return variables;
}

struct HelpCase {
    const char* name;
    std::vector<std::string> environment;
    const char* language;  // nullptr: English
};

class ExportHelpLanguageTest : public ::testing::TestWithParam<HelpCase> {};

TEST_P(ExportHelpLanguageTest, HelpIsInTheChosenLanguage) {
    const HelpCase& row = GetParam();
    const ExportResult run = RunProgram({"--help"}, LanguageEnvironment(row.environment));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string shown = run.out.toStdString();
    if (row.language == nullptr) {
        EXPECT_EQ(shown, ExportUsageText());
        return;
    }
    EXPECT_NE(shown, ExportUsageText());
    for (const char* sample : kUsageSamples) {
        ASSERT_NE(Unwrapped(ExportUsageText()).find(sample), std::string::npos) << sample;
        const std::string translated = Translated(row.language, "korvel-export", sample);
        ASSERT_FALSE(translated.empty()) << row.language << " lacks " << sample;
        EXPECT_NE(Unwrapped(shown).find(Unwrapped(translated)), std::string::npos) << translated;
    }
    // Set in the columns of the English, whatever the translation's length.
    for (const QString& line : QString::fromStdString(shown).split(QLatin1Char('\n'))) {
        EXPECT_LE(line.size(), 79) << line.toStdString();
    }
    // The options are typed as they are in any language.
    EXPECT_EQ(LongOptions(shown), LongOptions(ExportUsageText()));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ExportHelpLanguageTest,
    ::testing::Values(
        HelpCase{"GermanByLang", {"LANG=de_DE.UTF-8"}, "de"},
        HelpCase{"FrenchByLanguageBeforeLang", {"LANGUAGE=fr", "LANG=de_DE.UTF-8"}, "fr"},
        HelpCase{"SpanishByLcMessages", {"LC_MESSAGES=es_ES.UTF-8", "LANG=de_DE.UTF-8"}, "es"},
        HelpCase{"EnglishInTheCLocale", {"LANGUAGE=de", "LANG=C"}, nullptr},
        HelpCase{"EnglishInPosixEvenWithLanguage", {"LANGUAGE=fr:de", "LC_ALL=POSIX"}, nullptr}),
    RowName());

struct RefusalCase {
    const char* name;
    std::vector<std::string> environment;
    const char* language;  // nullptr: English
    std::vector<std::string> arguments;
    const char* context;  // where the refusal's text is translated
    const char* english;  // the refusal as an English user reads it
    std::string value;    // what the refusal repeats in place of %1
};

class ExportRefusalLanguageTest : public ::testing::TestWithParam<RefusalCase> {};

// A refusal writes nothing and says why in the user's language.
TEST_P(ExportRefusalLanguageTest, RefusalIsInTheChosenLanguage) {
    const RefusalCase& row = GetParam();
    TempFolder folder;
    std::vector<std::string> arguments = row.arguments;
    const std::string output = folder.Path() + "page.pdf";
    arguments.push_back(output);
    const ExportResult run = RunProgram(arguments, LanguageEnvironment(row.environment));
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(TempFolder::Exists(output));
    std::string expected = row.english;
    if (row.language != nullptr) {
        expected = Translated(row.language, row.context, row.english);
        ASSERT_FALSE(expected.empty()) << row.language << " lacks " << row.english;
        ASSERT_NE(expected, row.english);
    }
    if (const std::size_t place = expected.find("%1"); place != std::string::npos) {
        expected.replace(place, 2, row.value);
    }
    EXPECT_EQ(run.err, "korvel-export: " + expected + "\n");
}

constexpr char kMarginsMeet[] =
    "The margins meet or pass each other and leave no room for the lines.";
constexpr char kUnknownOption[] = "unknown option \"%1\" (korvel-export --help lists them)";

INSTANTIATE_TEST_SUITE_P(
    Languages, ExportRefusalLanguageTest,
    ::testing::Values(
        // The string table's text, as the desktop program's message box has it.
        RefusalCase{"TableTextInGerman",
                    {"LANG=de_DE.UTF-8"},
                    "de",
                    {"--paper", "A4", "--margins", "120mm"},
                    "Resources",
                    kMarginsMeet,
                    ""},
        RefusalCase{"OwnTextInFrenchByLanguage",
                    {"LANGUAGE=fr", "LANG=de_DE.UTF-8"},
                    "fr",
                    {"--bogus"},
                    "korvel-export",
                    kUnknownOption,
                    "--bogus"},
        RefusalCase{"OwnTextInSpanishByLcAll",
                    {"LC_ALL=es_ES.UTF-8", "LANG=de_DE.UTF-8"},
                    "es",
                    {"--unit=yard"},
                    "korvel-export",
                    "--unit \"%1\": accepts mm, cm or in",
                    "yard"},
        RefusalCase{"EnglishInTheCLocale",
                    {"LANGUAGE=de", "LANG=C"},
                    nullptr,
                    {"--bogus"},
                    "korvel-export",
                    kUnknownOption,
                    "--bogus"},
        RefusalCase{"TableTextEnglishUnset",
                    {},
                    nullptr,
                    {"--paper", "A4", "--margins", "120mm"},
                    "Resources",
                    kMarginsMeet,
                    ""}),
    RowName());

}  // namespace
