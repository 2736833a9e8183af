// The help engine: opens the program's help collection in a window of contents, index, search
// and topic, as the classic help calls ask.
#include "help.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLineEdit>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>
#include <utility>

#include "platform/core/shown_text.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

namespace {

// The identifier under which a help book marks the topic that HELP_CONTENTS opens.
const QString kContentsIdentifier = QStringLiteral("contents");

// Shows the topics of a collection: qthelp:// addresses are read from the engine.
class HelpBrowser : public QTextBrowser {
  public:
    HelpBrowser(QHelpEngine& engine, QWidget* parent) : QTextBrowser(parent), Engine(engine) {
        setOpenExternalLinks(true);
    }

    QVariant loadResource(int type, const QUrl& url) override {
        if (url.scheme() == QLatin1String("qthelp")) {
            return Engine.fileData(url);
        }
        return QTextBrowser::loadResource(type, url);
    }

  private:
    QHelpEngine& Engine;
};

// A page of the left-hand tabs: `first` above `second`, which takes the spare height.
QWidget* TabPage(QWidget* first, QWidget* second = nullptr) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(first);
    if (second != nullptr) {
        layout->addWidget(second, 1);
    }
    return page;
}

// The help window: contents, index and search on the left, the topic on the right. It takes
// the engine's own widgets; the engine must outlive it.
class HelpWindow : public QWidget {
  public:
    HelpWindow(QHelpEngine& engine, const QString& title) : Engine(engine) {
        setObjectName(QStringLiteral("helpWindow"));
        setWindowTitle(title);
        // Help never keeps the program running, nor ends it when closed.
        setAttribute(Qt::WA_QuitOnClose, false);

        Browser = new HelpBrowser(engine, this);
        Browser->setObjectName(QStringLiteral("helpTopic"));

        IndexFilter = new QLineEdit;
        IndexFilter->setObjectName(QStringLiteral("indexFilter"));
        IndexFilter->setPlaceholderText(tr("Type the word to look for"));
        IndexFilter->setClearButtonEnabled(true);

        QHelpContentWidget* contents = engine.contentWidget();
        QHelpIndexWidget* index = engine.indexWidget();
        QHelpSearchEngine* search = engine.searchEngine();

        Tabs = new QTabWidget;
        Tabs->setObjectName(QStringLiteral("helpTabs"));
        ContentsTab = Tabs->addTab(TabPage(contents), tr("&Contents"));
        IndexTab = Tabs->addTab(TabPage(IndexFilter, index), tr("&Index"));
        Tabs->addTab(TabPage(search->queryWidget(), search->resultWidget()), tr("&Search"));

        auto* splitter = new QSplitter(Qt::Horizontal);
        splitter->addWidget(Tabs);
        splitter->addWidget(Browser);
        splitter->setStretchFactor(1, 1);
        splitter->setSizes({220, 540});
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(splitter);
        resize(780, 560);

        connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::ShowTopic);
        connect(index, &QHelpIndexWidget::documentActivated, this,
                [this](const QHelpLink& link, const QString&) { ShowTopic(link.url); });
        connect(index, &QHelpIndexWidget::documentsActivated, this,
                [this](const QList<QHelpLink>& links, const QString&) {
                    if (!links.isEmpty()) {
                        ShowTopic(links.first().url);
                    }
                });
        connect(IndexFilter, &QLineEdit::textChanged, index,
                [index](const QString& text) { index->filterIndices(text); });
        connect(IndexFilter, &QLineEdit::returnPressed, index,
                &QHelpIndexWidget::activateCurrentItem);
        // The index is built in the background: a filter typed before it is ready applies then.
        connect(engine.indexModel(), &QHelpIndexModel::indexCreated, this,
                [this, index] { index->filterIndices(IndexFilter->text()); });
        connect(engine.contentModel(), &QHelpContentModel::contentsCreated, this, [this, contents] {
            contents->expandAll();
            SelectCurrentInContents();
        });
        connect(Browser, &QTextBrowser::sourceChanged, this, &HelpWindow::SelectCurrentInContents);

        // The search index is built in the background too: a search asked for before it is
        // ready runs again once it is.
        connect(search, &QHelpSearchEngine::indexingStarted, this, [this] { Indexing = true; });
        connect(search, &QHelpSearchEngine::indexingFinished, this, [this, search] {
            Indexing = false;
            if (std::exchange(SearchPending, false)) {
                search->search(search->queryWidget()->searchInput());
            }
        });
        connect(search->queryWidget(), &QHelpSearchQueryWidget::search, this, [this, search] {
            SearchPending = Indexing;
            search->search(search->queryWidget()->searchInput());
        });
        connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this,
                &HelpWindow::ShowTopic);
        Indexing = true;
        search->scheduleIndexDocumentation();
    }

    bool ShowsATopic() const { return !Browser->source().isEmpty(); }

    void ShowTopic(const QUrl& url) {
        Browser->setSource(url);
        Tabs->setCurrentIndex(ContentsTab);
    }

    // Offers the index, filtered for `keyword`, and the search prepared for it.
    void ShowIndexFor(const QString& keyword) {
        IndexFilter->setText(keyword);
        Engine.searchEngine()->queryWidget()->setSearchInput(keyword);
        Tabs->setCurrentIndex(IndexTab);
        IndexFilter->setFocus();
    }

    void Present() {
        // An application-modal dialog blocks every window that is not its own, so help asked
        // for from a dialog is attached to it and stays usable while the dialog runs.
        if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != this) {
            winId();
            if (windowHandle() != nullptr) {
                windowHandle()->setTransientParent(modal->window()->windowHandle());
            }
        }
        show();
        raise();
        activateWindow();
    }

  private:
    void SelectCurrentInContents() {
        QHelpContentWidget* contents = Engine.contentWidget();
        const QModelIndex item = contents->indexOf(Browser->source());
        if (item.isValid()) {
            contents->setCurrentIndex(item);
        }
    }

    QHelpEngine& Engine;
    HelpBrowser* Browser = nullptr;
    QTabWidget* Tabs = nullptr;
    QLineEdit* IndexFilter = nullptr;
    int ContentsTab = 0;
    int IndexTab = 0;
    bool Indexing = false;
    bool SearchPending = false;
};

// The help this program has opened. The window goes before the engine whose widgets it holds.
struct HelpSession {
    QString collection;
    std::unique_ptr<QHelpEngine> engine;
    std::unique_ptr<HelpWindow> window;
};

std::unique_ptr<HelpSession>& Session() {
    static std::unique_ptr<HelpSession> session;
    return session;
}

WinHelpRecorder& Recorder() {
    static WinHelpRecorder recorder;
    return recorder;
}

void CloseHelp() {
    Session().reset();
}

std::string ApplicationName() {
    const TApplication* application = GetApplicationObject();
    return application != nullptr ? application->GetName() : std::string("Help");
}

// The collection of the help file's name: beside the help file, else in the installed data
// folder. Both '/' and '\' end a folder. Empty when neither holds it.
QString FindCollection(const std::string& helpFile, QString& name, QStringList& folders) {
    const std::size_t slash = helpFile.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "" : helpFile.substr(0, slash + 1);
    std::string base = helpFile.substr(folder.size());
    if (const std::size_t dot = base.rfind('.'); dot != std::string::npos && dot > 0) {
        base.erase(dot);
    }
    name = QString::fromStdString(base) + QStringLiteral(".qhc");
    // Beside the program, then where an installation beside it puts its data (also when it was
    // installed under another prefix than the build expected), then the build's data folder.
    const QString installedBeside =
        QFileInfo(QString::fromStdString(folder) + QStringLiteral("../share/korvel/"))
            .absoluteFilePath() +
        QLatin1Char('/');
    folders = {QString::fromStdString(folder), installedBeside,
               QStringLiteral(KORVEL_DATA_DIR "/")};
    for (const QString& place : folders) {
        const QFileInfo candidate(place + name);
        if (candidate.isFile()) {
            return candidate.absoluteFilePath();
        }
    }
    return {};
}

// The full-text search keeps its index in a folder beside the collection and notes it in the
// collection itself. Only a collection beside the program in a folder the user may write (a
// build, a program folder of its own) is used in place; an installed one, or one the user may
// not write, is used from a copy in the user's cache, renewed when the original changes, so an
// installation is never altered (not even by root) and leaves nothing behind.
QString UsableCollection(const QString& found, bool besideProgram) {
    const QFileInfo collection(found);
    if (besideProgram && QFileInfo(collection.absolutePath()).isWritable()) {
        return found;
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString copyFolder = cache + QStringLiteral("/korvel/help");
    if (cache.isEmpty() || !QDir().mkpath(copyFolder)) {
        return found;
    }
    const QString base = collection.completeBaseName();
    const QStringList files = {collection.fileName(), base + QStringLiteral(".qch")};
    QString sources;
    for (const QString& file : files) {
        const QFileInfo source(collection.absolutePath() + '/' + file);
        sources += QStringLiteral("%1 %2 %3\n")
                       .arg(source.absoluteFilePath())
                       .arg(source.size())
                       .arg(source.lastModified().toMSecsSinceEpoch());
    }
    QFile stamp(copyFolder + '/' + base + QStringLiteral(".copied"));
    if (stamp.open(QIODevice::ReadOnly) && QString::fromUtf8(stamp.readAll()) == sources) {
        return copyFolder + '/' + collection.fileName();
    }
    stamp.close();
    QDir(copyFolder + QStringLiteral("/.") + base).removeRecursively();
    for (const QString& file : files) {
        const QString target = copyFolder + '/' + file;
        QFile::remove(target);
        if (!QFile::copy(collection.absolutePath() + '/' + file, target)) {
            return found;
        }
        QFile(target).setPermissions(QFile(target).permissions() | QFileDevice::WriteOwner);
    }
    if (stamp.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        stamp.write(sources.toUtf8());
    }
    return copyFolder + '/' + collection.fileName();
}

// Opens the collection, or explains in `problem` why it cannot be used.
std::unique_ptr<QHelpEngine> OpenEngine(const QString& collection, QString& problem) {
    auto engine = std::make_unique<QHelpEngine>(collection);
    engine->setReadOnly(true);
    engine->setUsesFilterEngine(true);
    if (!engine->setupData()) {
        problem = engine->error();
        return nullptr;
    }
    const QStringList books = engine->registeredDocumentations();
    if (books.isEmpty()) {
        problem = QStringLiteral("It is not a help collection, or it holds no help book.");
        return nullptr;
    }
    for (const QString& book : books) {
        const QString file = engine->documentationFileName(book);
        if (!QFileInfo(file).isFile()) {
            problem =
                QStringLiteral("Its help book %1 is missing.").arg(QDir::toNativeSeparators(file));
            return nullptr;
        }
    }
    return engine;
}

QUrl ContentsTopic(const QHelpEngine& engine) {
    const QList<QHelpLink> marked = engine.documentsForIdentifier(kContentsIdentifier);
    return marked.isEmpty() ? QUrl() : marked.first().url;
}

QList<QHelpLink> TopicsFor(const QHelpEngine& engine, const QString& keyword) {
    QList<QHelpLink> topics = engine.documentsForKeyword(keyword);
    if (topics.isEmpty() && keyword != keyword.toLower()) {
        topics = engine.documentsForKeyword(keyword.toLower());
    }
    return topics;
}

// The session for `helpFile`, opening it (and closing any other) when needed; null after the
// user has been told why it cannot be opened.
HelpSession* SessionFor(HWND window, const std::string& helpFile) {
    QString name;
    QStringList folders;
    const QString found = FindCollection(helpFile, name, folders);
    if (found.isEmpty()) {
        MessageBox(window,
                   EscapeControlBytes(
                       QStringLiteral("Cannot find the help file %1. It belongs in %2 or in %3.")
                           .arg(name,
                                QDir::toNativeSeparators(folders[0].isEmpty() ? QStringLiteral(".")
                                                                              : folders[0]),
                                QDir::toNativeSeparators(folders[1]))
                           .toStdString()),
                   ApplicationName(), MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    std::unique_ptr<HelpSession>& session = Session();
    if (session != nullptr && session->collection == found) {
        return session.get();
    }
    session.reset();

    QString problem;
    const bool besideProgram =
        QFileInfo(found).absolutePath() == QFileInfo(folders[0] + name).absolutePath();
    std::unique_ptr<QHelpEngine> engine =
        OpenEngine(UsableCollection(found, besideProgram), problem);
    if (engine == nullptr) {
        MessageBox(window,
                   EscapeControlBytes(QStringLiteral("Cannot open the help file %1. %2")
                                          .arg(QDir::toNativeSeparators(found), problem)
                                          .toStdString()),
                   ApplicationName(), MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    // The window must go while the application still exists, not with the static objects.
    qRemovePostRoutine(CloseHelp);
    qAddPostRoutine(CloseHelp);

    auto opened = std::make_unique<HelpSession>();
    opened->collection = found;
    opened->engine = std::move(engine);
    const QString title = QString::fromStdString(
        GetApplicationObject() != nullptr ? GetApplicationObject()->GetName() + " Help" : "Help");
    opened->window = std::make_unique<HelpWindow>(*opened->engine, title);
    session = std::move(opened);
    return session.get();
}

}  // namespace

bool WinHelp(HWND window, const std::string& helpFile, unsigned command, unsigned long data) {
    if (Recorder()) {
        WinHelpCall call{window, helpFile, command, {}, data};
        if (command == HELP_KEY && data != 0) {
            call.keyword = reinterpret_cast<const char*>(data);
        }
        return Recorder()(call);
    }
    if (command == HELP_QUIT) {
        CloseHelp();
        return true;
    }
    if ((command != HELP_CONTENTS && command != HELP_KEY) || qApp == nullptr) {
        return false;
    }

    HelpSession* session = SessionFor(window, helpFile);
    if (session == nullptr) {
        return false;
    }
    HelpWindow& help = *session->window;
    if (command == HELP_CONTENTS) {
        help.ShowTopic(ContentsTopic(*session->engine));
    } else {
        const QString keyword =
            data != 0 ? QString::fromUtf8(reinterpret_cast<const char*>(data)) : QString();
        const QList<QHelpLink> topics = TopicsFor(*session->engine, keyword);
        if (topics.isEmpty()) {
            if (!help.ShowsATopic()) {
                help.ShowTopic(ContentsTopic(*session->engine));
            }
            help.ShowIndexFor(keyword);
        } else {
            help.ShowTopic(topics.first().url);
        }
    }
    help.Present();
    return true;
}

WinHelpRecorder SetWinHelpRecorder(WinHelpRecorder recorder) {
    return std::exchange(Recorder(), std::move(recorder));
}
