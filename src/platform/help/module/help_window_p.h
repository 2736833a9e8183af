// Inside the help: the window of contents, index and search on the left, the topic on the right.
#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>

class HelpBrowser;
class QHelpEngine;
class QLineEdit;
class QTabWidget;

// It takes the engine's own widgets; the engine must outlive it.
class HelpWindow : public QWidget {
  public:
    HelpWindow(QHelpEngine& engine, const QString& title);

    bool ShowsATopic() const;
    void ShowTopic(const QUrl& url);
    // Offers the index, filtered for `keyword`, and the search prepared for it.
    void ShowIndexFor(const QString& keyword);
    // Shows the window in front, usable beside a modal dialog that asked for it.
    void Present();
    // Called when the user closes the window (its close button, Escape, the Close keys).
    void WhenClosed(std::function<void()> action) { ClosedAction = std::move(action); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void SelectCurrentInContents();
    // Widens the contents pane so that every entry of the contents shows whole.
    void ShowContentsWhole();

    QHelpEngine& Engine;
    HelpBrowser* Browser = nullptr;
    QTabWidget* Tabs = nullptr;
    QLineEdit* IndexFilter = nullptr;
    int ContentsTab = 0;
    int IndexTab = 0;
    bool Indexing = false;
    bool SearchPending = false;
    std::function<void()> ClosedAction;
};
