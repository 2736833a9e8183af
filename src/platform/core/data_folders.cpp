// ProgramDataFolders from the running program's identity.
#include "platform/core/data_folders_p.h"

#include <QDir>
#include <QFileInfo>

#include "platform/core/program_identity.h"

std::vector<std::string> ProgramDataFolders(const std::string& programFolder) {
    const ProgramIdentity& program = RunningProgram();
    std::string folder = programFolder;
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') {
        folder += '/';
    }
    const QString installedBeside =
        QDir::cleanPath(QFileInfo(QString::fromStdString(folder) + QStringLiteral("../share/") +
                                  QString::fromStdString(program.folderName))
                            .absoluteFilePath()) +
        QLatin1Char('/');
    return {folder, installedBeside.toStdString(), program.dataFolder + '/'};
}
