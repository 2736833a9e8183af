// Runs the built korvel-export as a whole process, and reads back what it wrote.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "support/pdf_lines.h"

// Lets a test start a program with chosen arguments and environment variables, wait for it to end,
// and check its exit code and both output streams together. RunProgram blocks until then and fills
// the result only after a normal exit, so a status of -1 tells a run that gave no exit code from
// one that refused its arguments. FineLines is separate: it has pdftoppm draw part of a finished
// PDF into an image file beside it, and passes that image to FindRuledLines.
struct ExportResult {
    int status = -1;
    // Raw bytes, since an export to standard output can be binary; err is text.
    QByteArray out;
    std::string err;
};

inline std::string ExportProgram() {
    return KORVEL_BINARY_DIR "/bin/korvel-export";
}

// Runs `program` (korvel-export unless told) with `arguments` in the test's environment, plus
// `extra` variables ("NAME=value").
inline ExportResult RunProgram(const std::vector<std::string>& arguments,
                               const std::vector<std::string>& extra = {},
                               const std::string& program = ExportProgram()) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display and no platform chosen: the program must not need either.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Applied in order after the removals, so a later entry replaces an earlier one: "LANG="
    // followed by "LANG=C" leaves C.
    for (const std::string& variable : extra) {
        const QString text = QString::fromStdString(variable);
        // Splits at the first equals sign, which an entry must have. "LC_ALL=" sets the variable
        // to an empty value and does not remove it.
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        environment.insert(text.left(equals), text.mid(equals + 1));
    }
    process.setProcessEnvironment(environment);
    QStringList list;
    for (const std::string& argument : arguments) {
        list << QString::fromStdString(argument);
    }
    process.start(QString::fromStdString(program), list);
    ExportResult result;
    // The limit is 60 seconds. A program that does not start, runs past it or crashes returns here
    // with status -1 and both outputs empty.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        return result;
    }
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

// The lines of page `page` of `pdf` in a window rendered at 2540 dots per inch, so that one
// pixel is 0.01 mm; `x`, `y`, `width` and `height` are in those pixels.
inline std::vector<RuledLine> FineLines(const std::string& pdf, int x, int y, int width, int height,
                                        int page = 1) {
    const QString prefix = QString::fromStdString(pdf) + QStringLiteral("-fine");
    const QString number = QString::number(page);
    // At this resolution an A4 page would be 21000 pixels wide, so only the window is drawn.
    // Smoothing is off to keep line edges on whole pixels. With -singlefile the name gets no page
    // number, so "a.pdf" gives "a.pdf-fine.pgm".
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"),
                                                   QStringLiteral("2540"),
                                                   QStringLiteral("-gray"),
                                                   QStringLiteral("-aa"),
                                                   QStringLiteral("no"),
                                                   QStringLiteral("-aaVector"),
                                                   QStringLiteral("no"),
                                                   QStringLiteral("-f"),
                                                   number,
                                                   QStringLiteral("-l"),
                                                   number,
                                                   QStringLiteral("-x"),
                                                   QString::number(x),
                                                   QStringLiteral("-y"),
                                                   QString::number(y),
                                                   QStringLiteral("-W"),
                                                   QString::number(width),
                                                   QStringLiteral("-H"),
                                                   QString::number(height),
                                                   QStringLiteral("-singlefile"),
                                                   QString::fromStdString(pdf),
                                                   prefix});
    const QImage image(prefix + QStringLiteral(".pgm"));
    // An image that cannot be read gives an empty list.
    return image.isNull() ? std::vector<RuledLine>{} : FindRuledLines(image);
}
