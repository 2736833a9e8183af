// A file one byte larger than a settings file may be, opening with `opening`: sparse, so that it
// takes no room on the disk.
#pragma once

#include <QFile>
#include <QString>

#include <string>

#include "platform/core/profile_file.h"

// Makes the file at `path`; false when it could not be made.
inline bool WriteTooLargeFile(const std::string& path, const std::string& opening) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::WriteOnly) &&
           file.write(opening.data(), static_cast<qint64>(opening.size())) ==
               static_cast<qint64>(opening.size()) &&
           file.resize(static_cast<qint64>(kLargestProfileFile) + 1);
}
