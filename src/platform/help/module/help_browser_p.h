// Inside the help: the topic pane, which reads the collection's qthelp:// pages from its engine.
#pragma once

#include <QTextBrowser>

class QHelpEngine;

class HelpBrowser : public QTextBrowser {
  public:
    // The engine must outlive the browser.
    HelpBrowser(QHelpEngine& engine, QWidget* parent);

    QVariant loadResource(int type, const QUrl& url) override;

  private:
    QHelpEngine& Engine;
};
