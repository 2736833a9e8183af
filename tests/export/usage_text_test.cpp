// --help sets each text in its column at 79 characters, whatever a translation's length: a
// translator installed here gives every text of korvel-export three times over, with letters of
// two bytes, and makes the placeholders three times as long.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include "export/arguments.h"
#include "support/long_options.h"

namespace {

class LongTranslator : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        if (QLatin1String(context) != QLatin1String("korvel-export")) {
            return {};
        }
        const QString text = QString::fromUtf8(source);
        if (text.startsWith(QLatin1String("--"))) {
            // An option's column: the option as it is, its placeholder three times as long.
            const QString placeholder = text.section(QLatin1Char(' '), -1);
            if (placeholder.isEmpty() || placeholder.toUpper() != placeholder ||
                !placeholder.front().isLetter()) {
                return {};
            }
            return text + placeholder + placeholder;
        }
        // Option names inside the text stay whole, as a translator keeps them; a guillemet opens
        // each text, so that the test sees where one begins.
        return QStringLiteral("«") + text + QStringLiteral(" äöüßäöü ") + text + QLatin1Char(' ') +
               text + QStringLiteral("»");
    }
};

class UsageTextTest : public ::testing::Test {
  protected:
    void SetUp() override { QCoreApplication::installTranslator(&Translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&Translator); }
    LongTranslator Translator;
};

QStringList UsageLines() {
    QStringList lines = QString::fromStdString(ExportUsageText()).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.takeLast(), QString()) << "--help ends with a line end";
    return lines;
}

qsizetype Indent(const QString& line) {
    qsizetype blanks = 0;
    while (blanks < line.size() && line[blanks] == QLatin1Char(' ')) {
        ++blanks;
    }
    return blanks;
}

TEST_F(UsageTextTest, LinesStayWithinTheWidthAndFillIt) {
    const QStringList lines = UsageLines();
    ASSERT_GE(lines.size(), 300);
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QString& line = lines[at];
        EXPECT_LE(line.size(), 79) << line.toStdString();
        EXPECT_FALSE(line.endsWith(QLatin1Char(' '))) << line.toStdString();
        // A line of a text goes on as long as the next word would fit on it.
        const bool inColumn = Indent(line) >= 27 || (Indent(line) == 0 && !line.isEmpty());
        if (at + 1 < lines.size() && inColumn && Indent(lines[at + 1]) == Indent(line) &&
            !lines[at + 1].isEmpty() && !lines[at + 1].trimmed().startsWith(QStringLiteral("«"))) {
            const QString next = lines[at + 1].trimmed().section(QLatin1Char(' '), 0, 0);
            EXPECT_GT(line.size() + 1 + next.size(), 79)
                << line.toStdString() << " could take " << next.toStdString();
        }
    }
}

// An option whose column is too wide for its description beside it has it on the lines below,
// in the same column as the others; one that fits has it beside.
TEST_F(UsageTextTest, DescriptionsKeepTheirColumn) {
    const QStringList lines = UsageLines();
    const struct {
        const char* option;
        bool beside;
    } rows[] = {
        {"  --landscape ", true},
        {"  --pages NNN ", true},
        {"  --between-staves LENGTHLENGTHLENGTH", false},
        {"  --paper PAPERPAPERPAPER", true},
        {"  --bar-lines join|system|staves|between", false},
    };
    for (const auto& row : rows) {
        const QString start = QString::fromLatin1(row.option);
        const auto found = std::find_if(lines.begin(), lines.end(), [&start](const QString& line) {
            return line.startsWith(start);
        });
        ASSERT_NE(found, lines.end()) << row.option;
        if (row.beside) {
            EXPECT_EQ(Indent(found->mid(27)), 0) << found->toStdString();
            EXPECT_NE((*found)[26], QLatin1Char('-')) << found->toStdString();
        } else {
            EXPECT_LT(found->trimmed().indexOf(QLatin1String("  ")), 0) << found->toStdString();
            EXPECT_EQ(Indent(*(found + 1)), 27) << (found + 1)->toStdString();
        }
    }
}

// What is typed stays as it is, in the translation's columns too.
TEST_F(UsageTextTest, OptionsStayAsTheyAre) {
    const std::string translated = ExportUsageText();
    QCoreApplication::removeTranslator(&Translator);
    const std::string english = ExportUsageText();
    EXPECT_NE(translated, english);
    EXPECT_EQ(LongOptions(translated), LongOptions(english));
}

}  // namespace
