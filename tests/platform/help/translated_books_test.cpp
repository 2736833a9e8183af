// The help in the program's language: the book of that language chosen before the English one,
// each book answering the program's keywords with the same topics, and the help window showing
// every tab title and contents entry of every book whole.
#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpContentWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/help/help.h"
#include "platform/help/help_collection_p.h"
#include "support/modal.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace {

struct BookRow {
    const char* helpFile;  // in the build's program folder
    const char* contentsTitle;
};

constexpr BookRow kBooks[] = {
    {"korvel.hlp", "Korvel Help"},
    {"korvel_de.hlp", "Korvel-Hilfe"},
    {"korvel_fr.hlp", "Aide de Korvel"},
    {"korvel_es.hlp", "Ayuda de Korvel"},
};

// The keywords the program asks for, whatever its language, and the topics they lead to.
constexpr const char* kProgramKeywords[][2] = {
    {"shareware", "shareware.html"},
    {"manuscript design dialog", "design.html"},
    {"staff style", "staff_style.html"},
    {"unknown paper size", "paper.html"},
    {"calibrate screen", "settings.html"},
    {"page text", "page_text.html"},
    {"calibrate printer", "printer_calibration.html"},
};

std::string InBuild(const char* file) {
    return std::string(KORVEL_BINARY_DIR "/bin/") + file;
}

QWidget* OpenHelpWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("helpWindow") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// The help window of `helpFile` opened at its contents; null, with the failure told, when none
// opens.
QWidget* OpenAtContents(const std::string& helpFile) {
    if (!WinHelp(nullptr, helpFile, HELP_CONTENTS, 0)) {
        ADD_FAILURE() << "no help for " << helpFile;
        return nullptr;
    }
    QWidget* help = OpenHelpWindow();
    if (help == nullptr) {
        ADD_FAILURE() << "no help window for " << helpFile;
    }
    return help;
}

class TranslatedBooksTest : public ::testing::Test {
  protected:
    void TearDown() override { WinHelp(nullptr, InBuild("korvel.hlp"), HELP_QUIT, 0); }

    MessageBoxRecorder boxes;
};

TEST_F(TranslatedBooksTest, EveryBookAnswersTheProgramsKeywordsWithTheSameTopics) {
    for (const BookRow& book : kBooks) {
        SCOPED_TRACE(book.helpFile);
        const std::string helpFile = InBuild(book.helpFile);
        QWidget* help = OpenAtContents(helpFile);
        ASSERT_NE(help, nullptr);
        auto* topic = help->findChild<QTextBrowser*>("helpTopic");
        ASSERT_NE(topic, nullptr);
        EXPECT_EQ(topic->source().fileName(), QStringLiteral("index.html"));
        EXPECT_EQ(topic->documentTitle().toStdString(), book.contentsTitle);
        for (const auto& [keyword, file] : kProgramKeywords) {
            ASSERT_TRUE(
                WinHelp(nullptr, helpFile, HELP_KEY, reinterpret_cast<unsigned long>(keyword)));
            EXPECT_EQ(topic->source().fileName().toStdString(), file) << keyword;
        }
        EXPECT_TRUE(boxes.calls.empty());
        WinHelp(nullptr, helpFile, HELP_QUIT, 0);
    }
}

QString WithoutMnemonic(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// Every tab title and contents entry of the open help window that its room cuts.
std::vector<std::string> CutTexts(QWidget& help) {
    std::vector<std::string> cut;
    auto* tabs = help.findChild<QTabWidget*>("helpTabs");
    QTabBar* bar = tabs->tabBar();
    const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int tab = 0; tab < bar->count(); ++tab) {
        const QString text = WithoutMnemonic(bar->tabText(tab));
        const QRect place = bar->tabRect(tab);
        const int needed = bar->fontMetrics().horizontalAdvance(text);
        if (needed > place.width() - padding || place.right() >= bar->width() ||
            bar->geometry().right() >= tabs->width()) {
            cut.push_back("tab \"" + text.toStdString() + "\" needs " + std::to_string(needed) +
                          " pixels of " + std::to_string(place.width() - padding));
        }
    }
    auto* contents = help.findChild<QHelpContentWidget*>();
    const QAbstractItemModel* model = contents->model();
    // The item's text stands inside its focus frame's margins.
    const int margin =
        contents->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, contents) + 1;
    std::vector<QModelIndex> entries = {model->index(0, 0)};
    while (!entries.empty()) {
        const QModelIndex entry = entries.back();
        entries.pop_back();
        for (int row = 0; row < model->rowCount(entry); ++row) {
            entries.push_back(model->index(row, 0, entry));
        }
        const QString text = entry.data().toString();
        const int room =
            contents->viewport()->width() - contents->visualRect(entry).left() - 2 * margin;
        const int needed = contents->fontMetrics().horizontalAdvance(text);
        if (needed > room) {
            cut.push_back("entry \"" + text.toStdString() + "\" needs " + std::to_string(needed) +
                          " pixels of " + std::to_string(room));
        }
    }
    return cut;
}

TEST_F(TranslatedBooksTest, TheHelpWindowShowsEveryTabAndContentsEntryWhole) {
    for (const BookRow& book : kBooks) {
        SCOPED_TRACE(book.helpFile);
        const std::string helpFile = InBuild(book.helpFile);
        QWidget* help = OpenAtContents(helpFile);
        ASSERT_NE(help, nullptr);
        auto* contents = help->findChild<QHelpContentWidget*>();
        ASSERT_NE(contents, nullptr);
        // The contents are built in the background; the pane takes its width once they are.
        ASSERT_TRUE(WaitFor([&] {
            const QAbstractItemModel* model = contents->model();
            return model->rowCount() > 0 && model->rowCount(model->index(0, 0)) > 10 &&
                   contents->isExpanded(model->index(0, 0));
        }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        for (const std::string& cut : CutTexts(*help)) {
            ADD_FAILURE() << book.helpFile << ": " << cut;
        }
        WinHelp(nullptr, helpFile, HELP_QUIT, 0);
    }
}

// The book in the program's language wherever it stands, before the English one; the English
// one for a language with no book, and the English name to report when there is none at all.
TEST(HelpBookChoice, TakesTheBookOfTheProgramsLanguageElseTheEnglishOne) {
    const struct {
        std::vector<const char*> beside;     // collections beside the program
        std::vector<const char*> installed;  // in the installed data folder beside it
        const char* language;
        const char* found;  // empty when none is found
        const char* name;
    } rows[] = {
        {{"korvel.qhc", "korvel_de.qhc"}, {}, "de", "bin/korvel_de.qhc", "korvel_de.qhc"},
        {{"korvel.qhc", "korvel_de.qhc"}, {}, "fr", "bin/korvel.qhc", "korvel.qhc"},
        {{"korvel.qhc", "korvel_de.qhc"}, {}, "", "bin/korvel.qhc", "korvel.qhc"},
        {{"korvel.qhc"}, {"korvel_de.qhc"}, "de", "share/korvel/korvel_de.qhc", "korvel_de.qhc"},
        {{"korvel_de.qhc"}, {}, "", "", "korvel.qhc"},
        {{}, {}, "de", "", "korvel.qhc"},
    };
    for (const auto& row : rows) {
        TempFolder folder;
        const QString root = QString::fromStdString(folder.Path());
        for (const auto& [files, place] :
             {std::pair{row.beside, "bin/"}, std::pair{row.installed, "share/korvel/"}}) {
            ASSERT_TRUE(QDir().mkpath(root + place));
            for (const char* file : files) {
                QFile made(root + place + file);
                ASSERT_TRUE(made.open(QIODevice::WriteOnly));
            }
        }
        const HelpCollectionSearch search =
            FindHelpCollection(folder.Path() + "bin/korvel.hlp", QString::fromLatin1(row.language));
        const std::string where = std::string(row.language) + " " + row.found;
        EXPECT_EQ(search.found.toStdString(),
                  *row.found == '\0' ? std::string() : (root + row.found).toStdString())
            << where;
        EXPECT_EQ(search.name.toStdString(), row.name) << where;
    }
}

}  // namespace
