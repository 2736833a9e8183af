// The help engine calls: recording for tests, the help window and its topics, the help book's
// keywords and links, and help files that are missing or broken.
#include "platform/help/help.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpEngineCore>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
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

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/profile.h"
#include "platform/help/help_module_p.h"
#include "platform/help/help_placement_p.h"
#include "platform/ui/application.h"
#include "platform/ui/qt_handles_p.h"
#include "support/event_waits.h"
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
    {"calibrate printer", "printer_calibration.html", "Calibrating the printer"},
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

// The command-line program has a topic of its own, found in the index and from the contents page.
TEST(HelpCollection, ExportProgramHasItsTopic) {
    QHelpEngineCore engine(kCollection);
    engine.setReadOnly(true);
    ASSERT_TRUE(engine.setupData()) << engine.error().toStdString();
    for (const char* keyword : {"korvel-export", "command line"}) {
        const QList<QHelpLink> links = engine.documentsForKeyword(QString::fromUtf8(keyword));
        ASSERT_EQ(links.size(), 1) << keyword;
        EXPECT_EQ(links.first().url.fileName(), QStringLiteral("export.html")) << keyword;
        EXPECT_TRUE(
            QString::fromUtf8(engine.fileData(links.first().url)).contains("--fill-staves"));
    }
    const QList<QHelpLink> contents = engine.documentsForIdentifier(QStringLiteral("contents"));
    ASSERT_EQ(contents.size(), 1);
    EXPECT_TRUE(
        QString::fromUtf8(engine.fileData(contents.first().url)).contains("href=\"export.html\""));
}

// The files of the one book of `engine`'s collection whose names end in `extension`.
QList<QUrl> BookFiles(QHelpEngineCore& engine, const QString& extension) {
    engine.setReadOnly(true);
    EXPECT_TRUE(engine.setupData()) << engine.error().toStdString();
    const QStringList books = engine.registeredDocumentations();
    EXPECT_EQ(books.size(), 1);
    return books.isEmpty() ? QList<QUrl>() : engine.files(books.first(), QString(), extension);
}

// A topic that links to a page the book lacks would show the reader an empty window.
TEST(HelpCollection, EveryLinkLeadsToAPageOfTheBook) {
    QHelpEngineCore engine(kCollection);
    const QList<QUrl> pages = BookFiles(engine, QStringLiteral("html"));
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

// The pictures korvel-export writes while the book is made are in the collection (which is what
// is installed), each a ruled page of the size its rule asks for, each shown by its topic.
TEST(HelpCollection, PicturesAreRuledPagesWrittenForTheBook) {
    QHelpEngineCore engine(kCollection);
    const QList<QUrl> pictures = BookFiles(engine, QStringLiteral("png"));
    const struct {
        const char* name;
        QSize pixels;
        const char* shownBy;
    } rows[] = {
        // A5 at 60 dots per inch: 148 and 210 mm are 349.6 and 496.1 pixels.
        {"preset-piano.png", QSize(350, 496), "staff_style.html"},
        {"preset-notation-tab.png", QSize(350, 496), "staff_style.html"},
        // 120 by 70 mm at 150 dots per inch: 708.7 by 413.4 pixels.
        {"system-voice-piano.png", QSize(709, 413), "staff_style.html"},
        // 100 by 20 mm at 150 dots per inch: 590.6 by 118.1 pixels.
        {"rastral-0.png", QSize(591, 118), "design.html"},
        {"rastral-8.png", QSize(591, 118), "design.html"},
        // The screen's 1404 and 1872 pixels at 226 per inch are 347.9 and 463.9 at 56 per inch.
        {"device-remarkable2.png", QSize(348, 464), "devices.html"},
        // 120 by 50 mm at 150 dots per inch: 708.7 by 295.3 pixels.
        {"colour-example.png", QSize(709, 295), "colour.html"},
        // 120 by 45 and 120 by 90 mm at 150 dots per inch.
        {"clefs-piano.png", QSize(709, 266), "clefs.html"},
        {"clefs-choir.png", QSize(709, 531), "clefs.html"},
        // A4 at 60 dots per inch: 210 and 297 mm are 496.1 and 701.6 pixels; A5 as above.
        {"page_text_class.png", QSize(496, 702), "page_text.html"},
        {"page_text_song.png", QSize(350, 496), "page_text.html"},
        // The calibration page on A4, as page_text_class.png.
        {"printer-calibration.png", QSize(496, 702), "printer_calibration.html"},
    };
    EXPECT_EQ(pictures.size(), static_cast<qsizetype>(std::size(rows)));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromUtf8(row.name);
        const auto picture = std::find_if(pictures.begin(), pictures.end(),
                                          [&](const QUrl& url) { return url.fileName() == name; });
        ASSERT_NE(picture, pictures.end());
        QImage image;
        ASSERT_TRUE(image.loadFromData(engine.fileData(*picture), "PNG"));
        EXPECT_EQ(image.size(), row.pixels);
        int ruled = 0;  // pixels a line darkens: staves were drawn, not a blank sheet
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                ruled += qGray(image.pixel(x, y)) < 230 ? 1 : 0;
            }
        }
        EXPECT_GT(ruled, 1000);
        const QString topic = QString::fromUtf8(
            engine.fileData(picture->resolved(QUrl(QString::fromUtf8(row.shownBy)))));
        EXPECT_TRUE(topic.contains(QStringLiteral("<img src=\"") + name + QLatin1Char('"')))
            << row.shownBy;
    }
}

class HelpWindowTest : public ::testing::Test {
  protected:
    void TearDown() override {
        WinHelp(nullptr, kHelpFile, HELP_QUIT, 0);
        SetHelpSettingsFile("");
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

// The contents show where the reader is: the topic shown is the one marked there.
TEST_F(HelpWindowTest, ContentsMarkTheTopicShown) {
    for (const TopicRow& row : kProgramKeywords) {
        ASSERT_TRUE(WinHelp(nullptr, kHelpFile, HELP_KEY, KeywordData(row.keyword))) << row.keyword;
        auto* contents = HelpWindow()->findChild<QHelpContentWidget*>();
        ASSERT_NE(contents, nullptr);
        // The contents are built in the background, and marked once they are there.
        EXPECT_TRUE(WaitFor([&] {
            return contents->currentIndex().data().toString() == QString::fromUtf8(row.title);
        })) << row.keyword
            << ": " << contents->currentIndex().data().toString().toStdString();
    }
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
        // The folders it names are written as the user would write them.
        EXPECT_EQ(boxes.calls[0].text.find("//"), std::string::npos) << boxes.calls[0].text;
        EXPECT_EQ(HelpWindow(), nullptr);
    }
}

// The help module is loaded only at a help request; one that is missing, or is not this
// program's help module, is reported as the help that cannot be opened, and the next request
// after a working module is found again shows the help.
TEST_F(HelpWindowTest, AHelpModuleThatCannotBeLoadedIsReported) {
    struct Row {
        const char* what;
        std::string module;
        const char* reason;  // what the message says of the module
    };
    TempFolder folder;
    folder.Write("korvel-help.so", "not a shared object\n");
    const std::string printModule = KORVEL_BINARY_DIR "/" KORVEL_MODULE_SUBDIR "/korvel-cups.so";
    for (const Row& row :
         {Row{"missing", folder.Path() + "absent.so", "absent.so"},
          Row{"not a shared object", folder.Path() + "korvel-help.so", "korvel-help.so"},
          Row{"another module", printModule, "not a help module"}}) {
        SCOPED_TRACE(row.what);
        UseHelpModuleAt(row.module);
        boxes.calls.clear();
        EXPECT_FALSE(WinHelp(nullptr, kHelpFile, HELP_CONTENTS, 0));
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].style, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_NE(boxes.calls[0].text.find("Cannot open the help file"), std::string::npos)
            << boxes.calls[0].text;
        EXPECT_NE(boxes.calls[0].text.find(row.reason), std::string::npos) << boxes.calls[0].text;
        EXPECT_EQ(HelpWindow(), nullptr);
    }
    UseHelpModuleAt("");
    boxes.calls.clear();
    EXPECT_TRUE(WinHelp(nullptr, kHelpFile, HELP_CONTENTS, 0));
    EXPECT_NE(HelpWindow(), nullptr);
    EXPECT_TRUE(boxes.calls.empty());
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

// Three windows of a program that ask for help: the main window (from its menu), a dialog with a
// Help button, and a window that never asks.
enum HelpAsker { kMenu, kDialog, kOther };
// A step that is not a help call: the user closes the help window.
constexpr unsigned kUserCloses = 0;

struct HelpStep {
    HelpAsker who;
    unsigned command;
};

struct QuitRow {
    const char* what;
    std::vector<HelpStep> steps;
    bool openAtEnd;
};

TEST_F(HelpWindowTest, QuitClosesOnlyHelpNoOtherWindowHolds) {
    const QuitRow rows[] = {
        {"the menu's help stays when a dialog that showed its topic closes",
         {{kMenu, HELP_CONTENTS}, {kDialog, HELP_KEY}, {kDialog, HELP_QUIT}},
         true},
        {"a dialog's own help closes with it", {{kDialog, HELP_KEY}, {kDialog, HELP_QUIT}}, false},
        {"a dialog asking twice quits once",
         {{kDialog, HELP_KEY}, {kDialog, HELP_KEY}, {kDialog, HELP_QUIT}},
         false},
        {"the main window leaving closes the help it opened",
         {{kMenu, HELP_CONTENTS}, {kDialog, HELP_KEY}, {kDialog, HELP_QUIT}, {kMenu, HELP_QUIT}},
         false},
        {"help stays while the dialog that also asked is open",
         {{kMenu, HELP_CONTENTS}, {kDialog, HELP_KEY}, {kMenu, HELP_QUIT}},
         true},
        {"a window that never asked closes nothing",
         {{kMenu, HELP_CONTENTS}, {kOther, HELP_QUIT}},
         true},
        {"help the user closed belongs to none who asked before",
         {{kMenu, HELP_CONTENTS}, {kMenu, kUserCloses}, {kDialog, HELP_KEY}, {kDialog, HELP_QUIT}},
         false},
    };
    for (const QuitRow& row : rows) {
        QWidget windows[3];
        for (const HelpStep& step : row.steps) {
            const HWND handle = HandleOf(&windows[step.who]);
            if (step.command == kUserCloses) {
                ASSERT_NE(HelpWindow(), nullptr) << row.what;
                HelpWindow()->close();
            } else {
                ASSERT_TRUE(WinHelp(handle, kHelpFile, step.command, KeywordData("staff style")))
                    << row.what;
            }
        }
        QWidget* help = HelpWindow();
        EXPECT_EQ(help != nullptr && help->isVisible(), row.openAtEnd) << row.what;
        // Every window quits, as each does when it closes: nothing is left for the next row.
        for (QWidget& window : windows) {
            WinHelp(HandleOf(&window), kHelpFile, HELP_QUIT, 0);
        }
        EXPECT_EQ(HelpWindow(), nullptr) << row.what;
    }
    EXPECT_TRUE(boxes.calls.empty());
}

struct PaneRow {
    const char* pane;
    int tab;  // the tab that shows it, or -1 for the topic beside the tabs
    QWidget* (*find)(QWidget* help);
};

const PaneRow kHelpPanes[] = {
    {"contents", 0,
     [](QWidget* help) -> QWidget* { return help->findChild<QHelpContentWidget*>(); }},
    {"index filter", 1,
     [](QWidget* help) -> QWidget* { return help->findChild<QLineEdit*>("indexFilter"); }},
    {"index", 1, [](QWidget* help) -> QWidget* { return help->findChild<QHelpIndexWidget*>(); }},
    {"search words", 2,
     [](QWidget* help) -> QWidget* {
         auto* query = help->findChild<QHelpSearchQueryWidget*>();
         return query != nullptr ? query->findChild<QLineEdit*>() : nullptr;
     }},
    {"search results", 2,
     [](QWidget* help) -> QWidget* {
         auto* results = help->findChild<QHelpSearchResultWidget*>();
         return results != nullptr ? results->findChild<QTextBrowser*>() : nullptr;
     }},
    {"topic", -1, [](QWidget* help) -> QWidget* { return Topic(help); }},
};

TEST_F(HelpWindowTest, EscapeAndCloseKeysCloseItFromEveryPane) {
    struct KeyRow {
        const char* keys;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const KeyRow keyRows[] = {
        {"Escape", Qt::Key_Escape, Qt::NoModifier},
        {"Ctrl+W", Qt::Key_W, Qt::ControlModifier},
    };
    for (const KeyRow& keys : keyRows) {
        for (const PaneRow& row : kHelpPanes) {
            const std::string what = std::string(keys.keys) + " in the " + row.pane;
            ASSERT_TRUE(WinHelp(nullptr, kHelpFile, HELP_CONTENTS, 0)) << what;
            QWidget* help = HelpWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(help, kEventWait)) << what;
            if (row.tab >= 0) {
                Tabs(help)->setCurrentIndex(row.tab);
            }
            QWidget* pane = row.find(help);
            ASSERT_NE(pane, nullptr) << what;
            pane->setFocus();
            ASSERT_TRUE(WaitFor([pane] { return pane->hasFocus(); })) << what;
            QTest::keyClick(QApplication::focusWidget(), keys.key, keys.modifiers);
            EXPECT_FALSE(help->isVisible()) << what;
        }
    }
}

struct SizeRow {
    QSize available;
    QMargins frame;
    QSize expected;
};

TEST(HelpWindowSize, TakesAPartOfTheScreenThatFitsWithItsFrame) {
    const SizeRow rows[] = {
        // A common screen: half its width, two thirds of its height.
        {{1920, 1080}, {}, {960, 720}},
        {{2560, 1400}, {1, 30, 1, 1}, {1280, 933}},
        // 1280 by 1024 at scale factor 2: what is left beside the frame, not more.
        {{640, 512}, {4, 28, 4, 4}, {632, 480}},
        {{640, 480}, {4, 28, 4, 4}, {632, 448}},
        {{320, 240}, {2, 2, 2, 2}, {316, 236}},
    };
    for (const SizeRow& row : rows) {
        const QSize size = DefaultHelpSize(row.available, row.frame);
        EXPECT_EQ(size, row.expected) << row.available.width() << "x" << row.available.height();
        EXPECT_LE(size.width() + row.frame.left() + row.frame.right(), row.available.width());
        EXPECT_LE(size.height() + row.frame.top() + row.frame.bottom(), row.available.height());
    }
}

// How a help session ends: the last window that asked quits, or the user closes the window.
struct EndingRow {
    const char* how;
    void (*end)(QWidget* help);
};

const EndingRow kSessionEndings[] = {
    {"quit", [](QWidget*) { WinHelp(nullptr, kHelpFile, HELP_QUIT, 0); }},
    {"closed by the user", [](QWidget* help) { QTest::keyClick(help, Qt::Key_Escape); }},
};

TEST_F(HelpWindowTest, PlaceIsKeptForTheNextSession) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (const EndingRow& ending : kSessionEndings) {
        TempFolder folder;
        const std::string settings = folder.Write("korvel.ini", "[Defaults]\nUnits=1\n");
        SetHelpSettingsFile(settings);
        ASSERT_TRUE(WinHelp(nullptr, kHelpFile, HELP_CONTENTS, 0)) << ending.how;
        const QRect moved(available.left() + 30, available.top() + 40, 500, 380);
        HelpWindow()->setGeometry(moved);
        ASSERT_TRUE(QTest::qWaitForWindowActive(HelpWindow(), kEventWait)) << ending.how;
        ending.end(HelpWindow());
        WinHelp(nullptr, kHelpFile, HELP_QUIT, 0);
        ASSERT_EQ(HelpWindow(), nullptr) << ending.how;

        const std::string text = TempFolder::Read(settings);
        EXPECT_NE(text.find("[Defaults]\nUnits=1\n"), std::string::npos) << text;
        EXPECT_EQ(GetPrivateProfileInt("Help", "Width", 0, settings), 500u) << text;
        EXPECT_EQ(GetPrivateProfileInt("Help", "Height", 0, settings), 380u) << text;

        ASSERT_TRUE(WinHelp(nullptr, kHelpFile, HELP_KEY, KeywordData("shareware"))) << ending.how;
        EXPECT_EQ(HelpWindow()->geometry(), moved) << ending.how;
        WinHelp(nullptr, kHelpFile, HELP_QUIT, 0);
    }
}

TEST_F(HelpWindowTest, KeptPlaceOffEveryScreenIsRefused) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const std::string wide = std::to_string(available.width() + 1);
    const std::string rows[] = {
        "Left=20000\nTop=20000\nWidth=500\nHeight=380\n",
        "Left=" + std::to_string(available.right() - 100) + "\nTop=10\nWidth=500\nHeight=380\n",
        "Left=0\nTop=0\nWidth=" + wide + "\nHeight=300\n",
        "Left=-600\nTop=0\nWidth=500\nHeight=380\n",
        "Left=ten\nTop=10\nWidth=500\nHeight=380\n",
        "Left=10\nTop=10\nWidth=500\n",
        "Left=10\nTop=10\nWidth=0\nHeight=380\n",
    };
    const QSize defaultSize = DefaultHelpSize(available.size(), {});
    for (const std::string& kept : rows) {
        TempFolder folder;
        SetHelpSettingsFile(folder.Write("korvel.ini", "[Help]\n" + kept));
        ASSERT_TRUE(WinHelp(nullptr, kHelpFile, HELP_CONTENTS, 0)) << kept;
        const QRect place = HelpWindow()->geometry();
        EXPECT_EQ(place.size(), defaultSize) << kept;
        EXPECT_TRUE(available.contains(HelpWindow()->frameGeometry())) << kept;
        WinHelp(nullptr, kHelpFile, HELP_QUIT, 0);
    }
}

TEST_F(HelpWindowTest, PlaceThatCannotBeKeptIsLetGoSilently) {
    TempFolder folder;
    const std::string blocked = folder.Path() + "korvel.ini";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(blocked)));
    SetHelpSettingsFile(blocked);
    ASSERT_TRUE(WinHelp(nullptr, kHelpFile, HELP_CONTENTS, 0));
    HelpWindow()->move(HelpWindow()->pos() + QPoint(7, 9));
    WinHelp(nullptr, kHelpFile, HELP_QUIT, 0);
    EXPECT_EQ(HelpWindow(), nullptr);
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(blocked)).isDir());
}

// Two screens side by side, given to the offscreen platform of a second run of this test; the
// second is 1280 by 1024 pixels at scale factor 2, which the platform gives in its units as 640
// by 512.
constexpr char kTwoScreens[] = R"({"screens": [
    {"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "small", "x": 1920, "y": 0, "width": 640, "height": 512,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})";
constexpr char kOnTwoScreens[] = "KORVEL_TEST_ON_TWO_SCREENS";

QScreen* ScreenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

std::string Describe(const QRect& rect) {
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " +
           std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

// The help opens on the screen of the window that asked, else on the primary one, and fits it.
void ExpectHelpWithinScreens() {
    // The screen of the window that asks, or null for none.
    for (const char* screenName : {"small", "wide", static_cast<const char*>(nullptr)}) {
        const std::string what = screenName != nullptr ? screenName : "no window";
        QWidget asker;
        if (screenName != nullptr) {
            QScreen* screen = ScreenNamed(screenName);
            ASSERT_NE(screen, nullptr) << what;
            asker.setScreen(screen);
            asker.setGeometry(
                QRect(screen->availableGeometry().topLeft() + QPoint(20, 40), QSize(300, 200)));
            asker.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&asker, kEventWait)) << what;
        }
        const HWND handle = screenName != nullptr ? HandleOf(&asker) : nullptr;
        ASSERT_TRUE(WinHelp(handle, kHelpFile, HELP_CONTENTS, 0)) << what;
        QWidget* help = HelpWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(help, kEventWait)) << what;
        QScreen* expected =
            screenName != nullptr ? ScreenNamed(screenName) : QGuiApplication::primaryScreen();
        ASSERT_NE(expected, nullptr) << what;
        EXPECT_EQ(help->screen(), expected) << what;
        EXPECT_TRUE(expected->availableGeometry().contains(help->frameGeometry()))
            << what << ": " << Describe(help->frameGeometry()) << " on "
            << Describe(expected->availableGeometry());
        WinHelp(handle, kHelpFile, HELP_QUIT, 0);
        ASSERT_EQ(HelpWindow(), nullptr) << what;
    }
}

TEST(HelpWindowScreens, OpensWithinTheScreenOfTheWindowThatAsked) {
    if (qEnvironmentVariableIsSet(kOnTwoScreens)) {
        ExpectHelpWithinScreens();
        return;
    }
    TempFolder folder;
    const std::string screens = folder.Write("screens.json", kTwoScreens);
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM",
                       QStringLiteral("offscreen:configfile=") + QString::fromStdString(screens));
    environment.insert(kOnTwoScreens, "1");
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=HelpWindowScreens.*")});
    ASSERT_TRUE(run.waitForFinished(100000));
    const std::string output = run.readAll().toStdString();
    EXPECT_EQ(run.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}
}  // namespace
