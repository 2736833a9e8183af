// The manual page and the bash completion installed with korvel-export know every option its
// --help lists, and the completion offers them.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <set>
#include <string>

#include "export/arguments.h"
#include "support/temp_folder.h"

namespace {

const std::string kFolder = KORVEL_SOURCE_DIR "/src/export/";
const std::string kManualPage = KORVEL_SOURCE_DIR "/packaging/korvel-export.1.in";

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

    QProcess bash;
    bash.start(QStringLiteral("bash"),
               {QStringLiteral("-c"),
                QStringLiteral("source '%1korvel-export.bash-completion' && "
                               "COMP_WORDS=(korvel-export --) && COMP_CWORD=1 && "
                               "_korvel_export && printf '%s\\n' \"${COMPREPLY[@]}\"")
                    .arg(QString::fromStdString(kFolder))});
    ASSERT_TRUE(bash.waitForFinished(10000));
    EXPECT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().toStdString();
    EXPECT_EQ(LongOptions(bash.readAllStandardOutput().toStdString()), help);
}

// A width and height typed without a unit are offered the units, pixels among them; a name is
// completed from the papers.
TEST(ShippedFilesTest, CompletionOffersAPapersUnits) {
    const auto complete = [](const QString& word) {
        QProcess bash;
        bash.start(QStringLiteral("bash"),
                   {QStringLiteral("-c"),
                    QStringLiteral("source '%1korvel-export.bash-completion' && "
                                   "COMP_WORDS=(korvel-export --paper '%2') && COMP_CWORD=2 && "
                                   "_korvel_export && printf '%s\\n' \"${COMPREPLY[@]}\"")
                        .arg(QString::fromStdString(kFolder), word)});
        EXPECT_TRUE(bash.waitForFinished(10000));
        return bash.readAllStandardOutput().toStdString();
    };
    EXPECT_EQ(complete(QStringLiteral("1404x1872")),
              "1404x1872mm\n1404x1872cm\n1404x1872in\n1404x1872px\n");
    EXPECT_EQ(complete(QStringLiteral("Le")), "Letter\nLegal\n");
}

}  // namespace
