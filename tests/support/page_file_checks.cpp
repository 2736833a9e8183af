// Each check runs its program with QProcess and reads what it prints.
#include "page_file_checks.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

extern char** environ;

namespace {

constexpr char kSvgDocumentType[] =
    "/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-SVG11-20110816/svg11.dtd";

struct Output {
    bool ok = false;
    QString out;
    QString err;
};

Output Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    Output output;
    const bool finished = process.waitForFinished(60000);
    output.ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    output.out = QString::fromUtf8(process.readAllStandardOutput());
    output.err = QString::fromUtf8(process.readAllStandardError());
    if (!finished) {
        output.err += QStringLiteral("did not finish: ") + process.errorString();
    }
    return output;
}

}  // namespace

std::string QpdfProblems(const std::string& pdf) {
    const Output check = Run(QStringLiteral("qpdf"), {"--check", QString::fromStdString(pdf)});
    return check.ok ? std::string() : (check.out + check.err).toStdString();
}

std::vector<std::string> PdfPageContents(const std::string& pdf) {
    const Output pages = Run(QStringLiteral("qpdf"), {"--show-pages", QString::fromStdString(pdf)});
    // "page 1: 6 0 R" then "  content:" and the content objects, indented.
    std::vector<std::string> contents;
    const QRegularExpression content(QStringLiteral("content:\\s*\\n\\s*(\\d+ \\d+ R)"));
    for (auto match = content.globalMatch(pages.out); match.hasNext();) {
        contents.push_back(match.next().captured(1).toStdString());
    }
    return contents;
}

std::string PdfPageSize(const std::string& pdf) {
    const Output info = Run(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
    const QRegularExpression size(QStringLiteral("^Page size:\\s*(.*)$"),
                                  QRegularExpression::MultilineOption);
    return size.match(info.out).captured(1).trimmed().toStdString();
}

std::string SvgProblems(const std::string& svg) {
    const Output lint = Run(QStringLiteral("xmllint"), {"--noout", "--dtdvalid", kSvgDocumentType,
                                                        QString::fromStdString(svg)});
    return lint.ok ? std::string() : ("xmllint: " + lint.err).toStdString();
}

QImage RenderSvg(const std::string& svg) {
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("page.png"));
    const Output render = Run(QStringLiteral("rsvg-convert"),
                              {"--dpi-x", "254", "--dpi-y", "254", "--background-color", "white",
                               "--output", png, QString::fromStdString(svg)});
    return render.ok ? QImage(png) : QImage();
}

long PeakMemory(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    return usage.ru_maxrss;
}
