// The topic pane: pages of the collection from the engine, links outside it to the system.
#include "help_browser_p.h"

#include <QHelpEngine>

HelpBrowser::HelpBrowser(QHelpEngine& engine, QWidget* parent)
    : QTextBrowser(parent), Engine(engine) {
    setOpenExternalLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& url) {
    if (url.scheme() == QLatin1String("qthelp")) {
        return Engine.fileData(url);
    }
    return QTextBrowser::loadResource(type, url);
}
