// Inside the help: where the help collection of a classic help file's name is found.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

struct HelpCollectionSearch {
    // The collection's file name: the help file's base name with ".qhc", or with the language
    // and ".qhc" ("korvel_de.qhc") when the book in that language was found.
    QString name;
    // The folders looked in, in order: the help file's own first (empty for the current one).
    QStringList folders;
    // The collection's absolute path; empty when no folder holds it.
    QString found;

    // Whether it was found in the help file's own folder, beside the program.
    bool BesideProgram() const;
};

// Looks for the collection of `helpFile`'s name in `language` ("de": korvel_de.qhc for
// korvel.hlp) beside it, then where an installation puts its data, and then for the English
// collection (korvel.qhc) in the same places; only for the English one when `language` is empty.
// Both '/' and '\' end a folder.
HelpCollectionSearch FindHelpCollection(const std::string& helpFile, const QString& language);
