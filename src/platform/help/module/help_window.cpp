// The help window: the engine's contents, index and search widgets beside the topic, and how
// they lead to one another.
#include "help_window_p.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

#include "help_browser_p.h"

namespace {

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

}  // namespace

HelpWindow::HelpWindow(QHelpEngine& engine, const QString& title) : Engine(engine) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(title);
    // Help never keeps the program running, nor ends it when closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    Browser = new HelpBrowser(engine, this);
    Browser->setObjectName(QStringLiteral("helpTopic"));

    IndexFilter = new QLineEdit;
    IndexFilter->setObjectName(QStringLiteral("indexFilter"));
    IndexFilter->setPlaceholderText(
        QCoreApplication::translate("HelpWindow", "Type the word to look for"));
    IndexFilter->setClearButtonEnabled(true);

    QHelpContentWidget* contents = engine.contentWidget();
    QHelpIndexWidget* index = engine.indexWidget();
    QHelpSearchEngine* search = engine.searchEngine();

    Tabs = new QTabWidget;
    Tabs->setObjectName(QStringLiteral("helpTabs"));
    // A tab's title is shown whole in every language: the pane is never narrower than its tabs.
    Tabs->tabBar()->setElideMode(Qt::ElideNone);
    Tabs->tabBar()->setUsesScrollButtons(false);
    ContentsTab =
        Tabs->addTab(TabPage(contents), QCoreApplication::translate("HelpWindow", "&Contents"));
    IndexTab = Tabs->addTab(TabPage(IndexFilter, index),
                            QCoreApplication::translate("HelpWindow", "&Index"));
    Tabs->addTab(TabPage(search->queryWidget(), search->resultWidget()),
                 QCoreApplication::translate("HelpWindow", "&Search"));

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(Tabs);
    splitter->addWidget(Browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 540});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    // Escape and the platform's Close keys close the help from whichever pane has the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    auto* closeKeys = new QShortcut(this);
    closeKeys->setKeys(QKeySequence::Close);
    for (QShortcut* shortcut : {escape, closeKeys}) {
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }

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
    connect(IndexFilter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    // The index is built in the background: a filter typed before it is ready applies then.
    connect(engine.indexModel(), &QHelpIndexModel::indexCreated, this,
            [this, index] { index->filterIndices(IndexFilter->text()); });
    connect(engine.contentModel(), &QHelpContentModel::contentsCreated, this, [this, contents] {
        contents->expandAll();
        ShowContentsWhole();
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

bool HelpWindow::ShowsATopic() const {
    return !Browser->source().isEmpty();
}

void HelpWindow::ShowTopic(const QUrl& url) {
    Browser->setSource(url);
    // Marked at once: the browser's own notice of its new source can come after the next topic.
    SelectCurrentInContents();
    Tabs->setCurrentIndex(ContentsTab);
}

void HelpWindow::ShowIndexFor(const QString& keyword) {
    IndexFilter->setText(keyword);
    Engine.searchEngine()->queryWidget()->setSearchInput(keyword);
    Tabs->setCurrentIndex(IndexTab);
    IndexFilter->setFocus();
}

void HelpWindow::Present() {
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

void HelpWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (ClosedAction) {
        ClosedAction();
    }
}

void HelpWindow::ShowContentsWhole() {
    QHelpContentWidget* contents = Engine.contentWidget();
    // The widest entry with its indentation, the view's frame and room for a scroll bar: the
    // layouts around it and the splitter keep the pane at least that wide.
    const QAbstractItemView& view = *contents;  // the tree's own measure, indentation included
    contents->setMinimumWidth(view.sizeHintForColumn(0) + 2 * contents->frameWidth() +
                              contents->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void HelpWindow::SelectCurrentInContents() {
    QHelpContentWidget* contents = Engine.contentWidget();
    const QModelIndex item = contents->indexOf(Browser->source());
    if (item.isValid()) {
        contents->setCurrentIndex(item);
    }
}
