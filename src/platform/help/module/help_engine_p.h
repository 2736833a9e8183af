// Inside the help: the engine of a collection, opened read-only, and the topics it answers for.
#pragma once

#include <QHelpLink>
#include <QList>
#include <QString>
#include <QUrl>
#include <memory>

class QHelpEngine;

// Opens the collection, or explains in `problem` why it cannot be used.
std::unique_ptr<QHelpEngine> OpenHelpEngine(const QString& collection, QString& problem);

// The topic the book marks with the identifier "contents"; empty when none is marked.
QUrl ContentsTopic(const QHelpEngine& engine);

// The topics marked with `keyword` as their identifier, else those indexed under it, or under
// its lower case when it has none.
QList<QHelpLink> TopicsFor(const QHelpEngine& engine, const QString& keyword);
