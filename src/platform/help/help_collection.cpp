// The help collection's places: beside the program, an installation beside it, the build's data.
#include "help_collection_p.h"

#include <QFileInfo>

#include "platform/core/data_folders_p.h"

HelpCollectionSearch FindHelpCollection(const std::string& helpFile) {
    const std::size_t slash = helpFile.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "" : helpFile.substr(0, slash + 1);
    std::string base = helpFile.substr(folder.size());
    if (const std::size_t dot = base.rfind('.'); dot != std::string::npos && dot > 0) {
        base.erase(dot);
    }
    HelpCollectionSearch search;
    search.name = QString::fromStdString(base) + QStringLiteral(".qhc");
    for (const std::string& place : ProgramDataFolders(folder)) {
        search.folders.append(QString::fromStdString(place));
    }
    for (const QString& place : search.folders) {
        const QFileInfo candidate(place + search.name);
        if (candidate.isFile()) {
            search.found = candidate.absoluteFilePath();
            break;
        }
    }
    return search;
}

bool HelpCollectionSearch::BesideProgram() const {
    return QFileInfo(found).absolutePath() == QFileInfo(folders[0] + name).absolutePath();
}
