// The one temporary folder every program of a benchmark writes its files into, so that all of
// them write to the same file system the same way.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <string>

inline QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

// The path of the file `name` in that folder.
inline std::string Output(const char* name) {
    return Folder().filePath(QString::fromLatin1(name)).toStdString();
}
