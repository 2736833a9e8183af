// The default PDF file of a print: the documents folder, the document's title as its name.
#include "default_pdf_file_p.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString DefaultPdfFileFor(const QString& title) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    QString name = title.isEmpty() ? QStringLiteral("print") : title;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}
