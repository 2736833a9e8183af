// The help engine calls: recording for tests, the help window and its topics, the help book's
// keywords and links, and help files that are missing or broken.
#include "platform/help/help.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/ui/application.h"
#include "platform/ui/qt_handles.h"
#include "support/modal.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace {

const std::string kHelpFile = KORVEL_BINARY_DIR "/bin/korvel.hlp";
const QString kCollection = QStringLiteral(KORVEL_BINARY_DIR "/bin/korvel.qhc");

struct TopicRow {
    const char* keyword;
    const char* file;
    const char* title;
};

// The keywords the program asks for, and the topics they must lead to.
constexpr TopicRow kProgramKeywords[] = {
    {"shareware", "shareware.html", "Sharing Korvel"},
    {"manuscript design dialog", "design.html", "Designing a page"},
    {"staff style", "staff_style.html", "Staff styles"},
    {"unknown paper size", "paper.html", "Unknown paper size"},
    {"calibrate screen", "settings.html", "The settings file"},
};

unsigned long KeywordData(const char* keyword) {
    return reinterpret_cast<unsigned long>(keyword);
}

QWidget* HelpWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("helpWindow")) {
            return widget;
        }
    }
    return nullptr;
}

QTextBrowser* Topic(QWidget* help) {
    return help->findChild<QTextBrowser*>("helpTopic");
}
QTabWidget* Tabs(QWidget* help) {
    return help->findChild<QTabWidget*>("helpTabs");
}

// Types `word` into the search tab of the open help window and presses Enter; `list` is the
// list where the results appear.
void SearchFor(const char* word, QTextBrowser*& list) {
    QWidget* help = HelpWindow();
    ASSERT_NE(help, nullptr);
    auto* query = help->findChild<QHelpSearchQueryWidget*>();
    auto* results = help->findChild<QHelpSearchResultWidget*>();
    ASSERT_NE(query, nullptr);
    ASSERT_NE(results, nullptr);
    auto* input = query->findChild<QLineEdit*>();
    ASSERT_NE(input, nullptr);
    Tabs(help)->setCurrentIndex(2);
    QTest::keyClicks(input, word);
    QTest::keyClick(input, Qt::Key_Return);
    list = results->findChild<QTextBrowser*>();
    ASSERT_NE(list, nullptr);
}

void CopyCollectionTo(const std::string& folder) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    for (const char* file : {"korvel.qhc", "korvel.qch"}) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORVEL_BINARY_DIR "/bin/") + file,
                                QString::fromStdString(folder) + file));
    }
}

std::string ExpectedCaption() {
    const TApplication* application = GetApplicationObject();
    return application != nullptr ? application->GetName() : "Help";
}

TEST(WinHelpRecorder, RecordsEachCallWithItsKeyword) {
    HelpRecorder recorder;
    QWidget owner;
    const char* keyword = "manuscript design dialog";
    EXPECT_TRUE(WinHelp(HandleOf(&owner), "/music/korvel.hlp", HELP_KEY, KeywordData(keyword)));
    EXPECT_TRUE(WinHelp(HandleOf(&owner), "/music/korvel.hlp", HELP_CONTENTS, 0));
    EXPECT_TRUE(WinHelp(nullptr, "/music/korvel.hlp", HELP_QUIT, 0));

    ASSERT_EQ(recorder.calls.size(), 3u);
    EXPECT_EQ(recorder.calls[0].window, HandleOf(&owner));
    EXPECT_EQ(recorder.calls[0].helpFile, "/music/korvel.hlp");
    EXPECT_EQ(recorder.calls[0].command, HELP_KEY);
    EXPECT_EQ(recorder.calls[0].keyword, "manuscript design dialog");
    EXPECT_EQ(recorder.calls[0].data, KeywordData(keyword));
    EXPECT_EQ(recorder.calls[1].command, HELP_CONTENTS);
    EXPECT_EQ(recorder.calls[1].keyword, "");
    EXPECT_EQ(recorder.calls[2].command, HELP_QUIT);
    EXPECT_EQ(recorder.calls[2].window, nullptr);
}

TEST(WinHelpRecorder, GivesTheRecordersAnswerAndOpensNothing) {
    WinHelpRecorder previous = SetWinHelpRecorder([](const WinHelpCall&) { return false; });
    MessageBoxRecorder boxes;
    EXPECT_FALSE(WinHelp(nullptr, kHelpFile, HELP_CONTENTS, 0));
    SetWinHelpRecorder(previous);
    EXPECT_EQ(HelpWindow(), nullptr);
    EXPECT_TRUE(boxes.calls.empty());
}

TEST(HelpCollection, IndexesTheKeywordsAndTheContentsTopic) {
    QHelpEngineCore engine(kCollection);
    engine.setReadOnly(true);
    ASSERT_TRUE(engine.setupData()) << engine.error().toStdString();
    for (const TopicRow& row : kProgramKeywords) {
        const QList<QHelpLink> links = engine.documentsForKeyword(QString::fromUtf8(row.keyword));
        ASSERT_EQ(links.size(), 1) << row.keyword;
        EXPECT_EQ(links.first().url.fileName().toStdString(), row.file) << row.keyword;
    }
    const QList<QHelpLink> contents = engine.documentsForIdentifier(QStringLiteral("contents"));
    ASSERT_EQ(contents.size(), 1);
    EXPECT_EQ(contents.first().url.fileName(), QStringLiteral("index.html"));
}

// A topic that links to a page the book lacks would show the reader an empty window.
TEST(HelpCollection, EveryLinkLeadsToAPageOfTheBook) {
    QHelpEngineCore engine(kCollection);
    engine.setReadOnly(true);
    ASSERT_TRUE(engine.setupData()) << engine.error().toStdString();
    const QStringList books = engine.registeredDocumentations();
    ASSERT_EQ(books.size(), 1);
    const QList<QUrl> pages = engine.files(books.first(), QString(), QStringLiteral("html"));
    ASSERT_GE(pages.size(), 7);
    const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#]+)"));
    int links = 0;
    for (const QUrl& page : pages) {
        const QString text = QString::fromUtf8(engine.fileData(page));
        ASSERT_FALSE(text.isEmpty()) << page.toString().toStdString();
        for (auto match = link.globalMatch(text); match.hasNext();) {
            const QUrl target = page.resolved(QUrl(match.next().captured(1)));
            EXPECT_FALSE(engine.fileData(target).isEmpty())
                << page.fileName().toStdString() << " links to " << target.toString().toStdString();
            ++links;
        }
    }
    EXPECT_GT(links, 20);
}

class HelpWindowTest : public ::testing::Test {
  protected:
    void TearDown() override {
        WinHelp(nullptr, kHelpFile, HELP_QUIT, 0);
        ClearModalActions();
    }

    MessageBoxRecorder boxes;
};

TEST_F(HelpWindowTest, ContentsShowsTheContentsTopicUntilQuit) {
    QWidget owner;
    ASSERT_TRUE(WinHelp(HandleOf(&owner), kHelpFile, HELP_CONTENTS, 0));
    QWidget* help = HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    ASSERT_NE(Topic(help), nullptr);
    EXPECT_EQ(Topic(help)->source().scheme(), QStringLiteral("qthelp"));
    EXPECT_EQ(Topic(help)->source().fileName(), QStringLiteral("index.html"));
    EXPECT_EQ(Topic(help)->documentTitle(), QStringLiteral("Korvel Help"));
    EXPECT_TRUE(Topic(help)->toPlainText().contains("Approximate scale of printout"));
    EXPECT_TRUE(boxes.calls.empty());

    EXPECT_TRUE(WinHelp(HandleOf(&owner), kHelpFile, HELP_QUIT, 0));
    EXPECT_EQ(HelpWindow(), nullptr);
    // Nothing is open any more: a second quit does nothing and says nothing.
    EXPECT_TRUE(WinHelp(HandleOf(&owner), kHelpFile, HELP_QUIT, 0));
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(HelpWindowTest, EachKeywordOfTheProgramShowsItsTopic) {
    for (const TopicRow& row : kProgramKeywords) {
        ASSERT_TRUE(WinHelp(nullptr, kHelpFile, HELP_KEY, KeywordData(row.keyword))) << row.keyword;
        QWidget* help = HelpWindow();
        ASSERT_NE(help, nullptr) << row.keyword;
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(Topic(help)->source().fileName().toStdString(), row.file) << row.keyword;
        EXPECT_EQ(Topic(help)->documentTitle().toStdString(), row.title) << row.keyword;
    }
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(HelpWindowTest, UnknownKeywordOffersTheIndexFilteredForIt) {
    ASSERT_TRUE(WinHelp(nullptr, kHelpFile, HELP_KEY, KeywordData("stave")));
    QWidget* help = HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    auto* filter = help->findChild<QLineEdit*>("indexFilter");
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->text(), QStringLiteral("stave"));
    EXPECT_EQ(Tabs(help)->currentWidget(), filter->parentWidget());
    // Beside the index, a window opened this way shows the contents rather than nothing.
    EXPECT_EQ(Topic(help)->source().fileName(), QStringLiteral("index.html"));

    // The index is built in the background; once there, it lists only the matching entries.
    auto* index = filter->parentWidget()->findChild<QListView*>();
    ASSERT_NE(index, nullptr);
    ASSERT_TRUE(WaitFor([&] {
        const QAbstractItemModel* model = index->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() == QLatin1String("staves")) {
                return true;
            }
        }
        return false;
    }));
    for (int row = 0; row < index->model()->rowCount(); ++row) {
        EXPECT_TRUE(index->model()->index(row, 0).data().toString().contains("stave"));
    }
}

TEST_F(HelpWindowTest, SearchFindsTheTopicsThatMentionAWord) {
    // A fresh copy has no search index yet, as on the first use after installing.
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(CopyCollectionTo(folder.Path()));
    const std::string helpFile = folder.Path() + "korvel.hlp";
    ASSERT_TRUE(WinHelp(nullptr, helpFile, HELP_CONTENTS, 0));
    QTextBrowser* list = nullptr;
    ASSERT_NO_FATAL_FAILURE(SearchFor("collate", list));
    // The search index is built in the background before the search can answer.
    ASSERT_TRUE(WaitFor([&] { return list->toPlainText().contains("Printing and Print Setup"); }))
        << list->toPlainText().toStdString();
    EXPECT_FALSE(list->toPlainText().contains("Designing a page"));
    WinHelp(nullptr, helpFile, HELP_QUIT, 0);
}

// Help asked for from a dialog must be usable while that dialog is still open.
TEST_F(HelpWindowTest, HelpOpenedFromAModalDialogTakesInput) {
    QDialog dialog;
    int tabAfterClick = -1;
    WhenModalShown([&](QWidget* modal) {
        if (WinHelp(HandleOf(modal), kHelpFile, HELP_CONTENTS, 0)) {
            QWidget* help = HelpWindow();
            QTabBar* bar = Tabs(help)->tabBar();
            const QPoint searchTab = bar->mapTo(help, bar->tabRect(2).center());
            QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {}, searchTab);
            tabAfterClick = Tabs(help)->currentIndex();
        }
        modal->close();
    });
    dialog.exec();
    EXPECT_EQ(tabAfterClick, 2);
}

TEST_F(HelpWindowTest, ClosingTheHelpWindowDoesNotEndTheProgram) {
    ASSERT_TRUE(WinHelp(nullptr, kHelpFile, HELP_CONTENTS, 0));
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    // Only a running application ends when its last window closes, so close it from inside one.
    QTimer::singleShot(0, qApp, [] {
        HelpWindow()->close();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    QApplication::exec();
    EXPECT_EQ(lastWindowClosed.count(), 0);
    // Asked again, the same help comes back.
    ASSERT_TRUE(WinHelp(nullptr, kHelpFile, HELP_KEY, KeywordData("shareware")));
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_TRUE(HelpWindow()->isVisible());
}

// The collection finds its book by a path relative to itself, so the pair can be moved.
TEST_F(HelpWindowTest, CollectionMovedWithItsBookStillOpens) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(CopyCollectionTo(folder.Path()));
    const std::string moved = folder.Path() + "korvel.hlp";
    ASSERT_TRUE(WinHelp(nullptr, moved, HELP_KEY, KeywordData("unknown paper size")));
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(Topic(HelpWindow())->documentTitle(), QStringLiteral("Unknown paper size"));
    EXPECT_TRUE(boxes.calls.empty());
    WinHelp(nullptr, moved, HELP_QUIT, 0);
}

// An installation keeps the program in bin/ and its help in share/korvel/ beside it, wherever
// it was installed.
TEST_F(HelpWindowTest, InstalledCollectionIsFoundBesideTheProgramsFolder) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(CopyCollectionTo(folder.Path() + "share/korvel/"));
    const std::string program = folder.Path() + "bin/korvel.hlp";
    ASSERT_TRUE(WinHelp(nullptr, program, HELP_CONTENTS, 0));
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_TRUE(boxes.calls.empty());
    WinHelp(nullptr, program, HELP_QUIT, 0);
}

// An installation is never written, even where the user may write it (root, a prefix in the
// home folder): its collection is used from a copy in the user's cache, and searching it
// leaves the installed files as they were.
TEST_F(HelpWindowTest, InstalledCollectionStaysAsInstalled) {
    TempFolder folder;
    const QString installed = QString::fromStdString(folder.Path()) + "share/korvel/";
    ASSERT_NO_FATAL_FAILURE(CopyCollectionTo(installed.toStdString()));
    const auto contents = [&installed] {
        QStringList files;
        for (const QString& name :
             QDir(installed).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            QFile file(installed + name);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            files << name + ' ' + QString::number(qHash(file.readAll()));
        }
        return files;
    };
    const QStringList before = contents();
    ASSERT_EQ(before.size(), 2);

    const std::string program = folder.Path() + "bin/korvel.hlp";
    ASSERT_TRUE(WinHelp(nullptr, program, HELP_CONTENTS, 0));
    QTextBrowser* list = nullptr;
    ASSERT_NO_FATAL_FAILURE(SearchFor("collate", list));
    // Searching builds the index, which is what would write beside the collection.
    EXPECT_TRUE(WaitFor([&] { return list->toPlainText().contains("Printing and Print Setup"); }))
        << list->toPlainText().toStdString();
    WinHelp(nullptr, program, HELP_QUIT, 0);
    EXPECT_TRUE(boxes.calls.empty());

    EXPECT_EQ(contents(), before);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    EXPECT_TRUE(QFileInfo::exists(cache + "/korvel/help/korvel.qhc"));
}

// Search keeps its index beside the collection, so an installed, read-only collection is
// used from a copy in the user's cache.
TEST_F(HelpWindowTest, ReadOnlyCollectionIsUsedFromACopy) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "every folder is writable for root";
    }
    TempFolder folder;
    const QString installed = QString::fromStdString(folder.Path()) + "share/";
    ASSERT_TRUE(QDir().mkpath(installed));
    ASSERT_NO_FATAL_FAILURE(CopyCollectionTo(installed.toStdString()));
    QFile::setPermissions(installed, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(WinHelp(nullptr, installed.toStdString() + "korvel.hlp", HELP_CONTENTS, 0));
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(Topic(HelpWindow())->documentTitle(), QStringLiteral("Korvel Help"));
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    EXPECT_TRUE(QFileInfo::exists(cache + "/korvel/help/korvel.qhc"));
    EXPECT_TRUE(QFileInfo::exists(cache + "/korvel/help/korvel.qch"));
    EXPECT_EQ(
        QDir(installed).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
        2);
    EXPECT_TRUE(boxes.calls.empty());
    WinHelp(nullptr, installed.toStdString() + "korvel.hlp", HELP_QUIT, 0);
    QFile::setPermissions(installed,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(HelpWindowTest, MissingHelpFileIsReportedOnce) {
    TempFolder folder;
    QWidget owner;
    const std::string missing = folder.Path() + "nothere.hlp";
    for (unsigned command : {HELP_CONTENTS, HELP_KEY}) {
        boxes.calls.clear();
        EXPECT_FALSE(WinHelp(HandleOf(&owner), missing, command, KeywordData("shareware")));
        ASSERT_EQ(boxes.calls.size(), 1u) << command;
        EXPECT_EQ(boxes.calls[0].owner, HandleOf(&owner));
        EXPECT_EQ(boxes.calls[0].caption, ExpectedCaption());
        EXPECT_EQ(boxes.calls[0].style, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_NE(boxes.calls[0].text.find("nothere.qhc"), std::string::npos)
            << boxes.calls[0].text;
        EXPECT_EQ(HelpWindow(), nullptr);
    }
}

TEST_F(HelpWindowTest, UnusableHelpFileIsReported) {
    struct Row {
        const char* what;
        bool copyCollection;  // the real collection without its book, or a file of nonsense
    };
    for (const Row row :
         {Row{"collection without its book", true}, Row{"not a collection", false}}) {
        TempFolder folder;
        const QString collection = QString::fromStdString(folder.Path()) + "korvel.qhc";
        if (row.copyCollection) {
            ASSERT_TRUE(QFile::copy(kCollection, collection));
        } else {
            folder.Write("korvel.qhc", "This is not a help collection.\n");
        }
        boxes.calls.clear();
        EXPECT_FALSE(WinHelp(nullptr, folder.Path() + "korvel.hlp", HELP_CONTENTS, 0)) << row.what;
        ASSERT_EQ(boxes.calls.size(), 1u) << row.what;
        EXPECT_EQ(boxes.calls[0].style, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_NE(boxes.calls[0].text.find("korvel.qhc"), std::string::npos) << boxes.calls[0].text;
        EXPECT_EQ(HelpWindow(), nullptr) << row.what;
    }
}

}  // namespace
