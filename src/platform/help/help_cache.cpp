// The help collection in a place where its full-text search may keep its index.
#include "help_cache_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/core/program_identity.h"

// The full-text search keeps its index in a folder beside the collection and notes it in the
// collection itself. Only a collection beside the program in a folder the user may write (a
// build, a program folder of its own) is used in place; an installed one, or one the user may
// not write, is used from a copy in the user's cache, renewed when the original changes, so an
// installation is never altered (not even by root) and leaves nothing behind.
QString UsableCollection(const QString& found, bool besideProgram) {
    const QFileInfo collection(found);
    if (besideProgram && QFileInfo(collection.absolutePath()).isWritable()) {
        return found;
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString copyFolder = cache + QLatin1Char('/') +
                               QString::fromStdString(RunningProgram().folderName) +
                               QStringLiteral("/help");
    if (cache.isEmpty() || !QDir().mkpath(copyFolder)) {
        return found;
    }
    const QString base = collection.completeBaseName();
    const QStringList files = {collection.fileName(), base + QStringLiteral(".qch")};
    QString sources;
    for (const QString& file : files) {
        const QFileInfo source(collection.absolutePath() + '/' + file);
        sources += QStringLiteral("%1 %2 %3\n")
                       .arg(source.absoluteFilePath())
                       .arg(source.size())
                       .arg(source.lastModified().toMSecsSinceEpoch());
    }
    QFile stamp(copyFolder + '/' + base + QStringLiteral(".copied"));
    if (stamp.open(QIODevice::ReadOnly) && QString::fromUtf8(stamp.readAll()) == sources) {
        return copyFolder + '/' + collection.fileName();
    }
    stamp.close();
    QDir(copyFolder + QStringLiteral("/.") + base).removeRecursively();
    for (const QString& file : files) {
        const QString target = copyFolder + '/' + file;
        QFile::remove(target);
        if (!QFile::copy(collection.absolutePath() + '/' + file, target)) {
            return found;
        }
        QFile(target).setPermissions(QFile(target).permissions() | QFileDevice::WriteOwner);
    }
    if (stamp.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        stamp.write(sources.toUtf8());
    }
    return copyFolder + '/' + collection.fileName();
}
