// The help collection's places: beside the program, an installation beside it, the build's data.
#include "help_collection.h"

#include <QDir>
#include <QFileInfo>

#include "platform/core/program_identity.h"

HelpCollectionSearch FindHelpCollection(const std::string& helpFile) {
    const std::size_t slash = helpFile.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "" : helpFile.substr(0, slash + 1);
    std::string base = helpFile.substr(folder.size());
    if (const std::size_t dot = base.rfind('.'); dot != std::string::npos && dot > 0) {
        base.erase(dot);
    }
    HelpCollectionSearch search;
    search.name = QString::fromStdString(base) + QStringLiteral(".qhc");
    // Beside the program, then where an installation beside it puts its data (also when it was
    // installed under another prefix than the build expected), then the build's data folder.
    const ProgramIdentity& program = RunningProgram();
    const QString installedBeside =
        QDir::cleanPath(QFileInfo(QString::fromStdString(folder) + QStringLiteral("../share/") +
                                  QString::fromStdString(program.folderName))
                            .absoluteFilePath()) +
        QLatin1Char('/');
    search.folders = {QString::fromStdString(folder), installedBeside,
                      QString::fromStdString(program.dataFolder) + QLatin1Char('/')};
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
