// Inside the help: where the help collection of a classic help file's name is found.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

struct HelpCollectionSearch {
    // The collection's file name: the help file's base name with ".qhc".
    QString name;
    // The folders looked in, in order: the help file's own first (empty for the current one).
    QStringList folders;
    // The collection's absolute path; empty when no folder holds it.
    QString found;

    // Whether it was found in the help file's own folder, beside the program.
    bool BesideProgram() const;
};

// Looks for the collection of `helpFile`'s name beside it, then where an installation puts its
// data. Both '/' and '\' end a folder.
HelpCollectionSearch FindHelpCollection(const std::string& helpFile);
