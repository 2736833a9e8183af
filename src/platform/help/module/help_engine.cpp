// Opening a help collection and asking its engine for topics.
#include "help_engine_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>

namespace {

// The identifier under which a help book marks the topic that HELP_CONTENTS opens.
const QString kContentsIdentifier = QStringLiteral("contents");

}  // namespace

std::unique_ptr<QHelpEngine> OpenHelpEngine(const QString& collection, QString& problem) {
    auto engine = std::make_unique<QHelpEngine>(collection);
    engine->setReadOnly(true);
    engine->setUsesFilterEngine(true);
    if (!engine->setupData()) {
        problem = engine->error();
        return nullptr;
    }
    const QStringList books = engine->registeredDocumentations();
    if (books.isEmpty()) {
        problem = QCoreApplication::translate(
            "Help", "It is not a help collection, or it holds no help book.");
        return nullptr;
    }
    for (const QString& book : books) {
        const QString file = engine->documentationFileName(book);
        if (!QFileInfo(file).isFile()) {
            problem = QCoreApplication::translate("Help", "Its help book %1 is missing.")
                          .arg(QDir::toNativeSeparators(file));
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
    // A translated book indexes its topics under words of its language and marks the ones the
    // program asks for with the program's keyword as their identifier.
    QList<QHelpLink> topics = engine.documentsForIdentifier(keyword);
    if (topics.isEmpty()) {
        topics = engine.documentsForKeyword(keyword);
    }
    if (topics.isEmpty() && keyword != keyword.toLower()) {
        topics = engine.documentsForKeyword(keyword.toLower());
    }
    return topics;
}
