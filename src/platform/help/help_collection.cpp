// The help collection's places: beside the program, an installation beside it, the build's data;
// the book in the program's language before the English one.
#include "help_collection_p.h"

#include <QFileInfo>

#include "platform/core/data_folders_p.h"

HelpCollectionSearch FindHelpCollection(const std::string& helpFile, const QString& language) {
    const std::size_t slash = helpFile.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "" : helpFile.substr(0, slash + 1);
    std::string base = helpFile.substr(folder.size());
    if (const std::size_t dot = base.rfind('.'); dot != std::string::npos && dot > 0) {
        base.erase(dot);
    }
    HelpCollectionSearch search;
    for (const std::string& place : ProgramDataFolders(folder)) {
        search.folders.append(QString::fromStdString(place));
    }
    // The book in the program's language wherever it stands, else the English one, which is
    // the name a missing book is reported by.
    QStringList names = {QString::fromStdString(base) + QStringLiteral(".qhc")};
    if (!language.isEmpty()) {
        names.prepend(QString::fromStdString(base) + QLatin1Char('_') + language +
                      QStringLiteral(".qhc"));
    }
    for (const QString& name : names) {
        search.name = name;
        for (const QString& place : search.folders) {
            const QFileInfo candidate(place + name);
            if (candidate.isFile()) {
                search.found = candidate.absoluteFilePath();
                return search;
            }
        }
    }
    return search;
}

bool HelpCollectionSearch::BesideProgram() const {
    return QFileInfo(found).absolutePath() == QFileInfo(folders[0] + name).absolutePath();
}
