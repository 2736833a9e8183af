// Runs pdfinfo and pdftoppm, and scans the rendered page row by row for dark lines.
#include "pdf_lines.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

namespace {

constexpr int kDark = 128;
// Shorter runs are text or specks, not ruled lines.
constexpr int kShortestLine = 100;

QString Run(const QString& program, const QStringList& arguments, bool* ok = nullptr) {
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60000);
    if (ok != nullptr) {
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString InfoField(const std::string& pdf, const QString& field) {
    bool ok = false;
    const QString info = Run(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)}, &ok);
    const QRegularExpression pattern(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                     QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pattern.match(info);
    return ok && match.hasMatch() ? match.captured(1).trimmed() : QString();
}

}  // namespace

int PdfPageCount(const std::string& pdf) {
    return InfoField(pdf, QStringLiteral("Pages")).toInt();
}

std::string PdfTitle(const std::string& pdf) {
    return InfoField(pdf, QStringLiteral("Title")).toStdString();
}

QImage RenderPdfPage(const std::string& pdf, int page) {
    QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    bool ok = false;
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
         QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
         QStringLiteral("no"), QStringLiteral("-f"), number, QStringLiteral("-l"), number,
         QStringLiteral("-singlefile"), QString::fromStdString(pdf), prefix},
        &ok);
    const QImage image(prefix + QStringLiteral(".pgm"));
    return ok ? image.convertToFormat(QImage::Format_Grayscale8) : QImage();
}

RenderedPage ReadPdfPage(const std::string& pdf, int page) {
    RenderedPage rendered;
    const QImage image = RenderPdfPage(pdf, page);
    if (image.isNull()) {
        return rendered;
    }
    rendered.width = image.width();
    rendered.height = image.height();
    rendered.lines = FindRuledLines(image);
    return rendered;
}

DarkBox DarkPixelsIn(const QImage& image, int left, int top, int right, int bottom,
                     const std::vector<RuledLine>& skipped) {
    DarkBox box;
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    for (int row = std::max(top, 0); row <= std::min(bottom, grey.height() - 1); ++row) {
        if (std::any_of(skipped.begin(), skipped.end(), [row](const RuledLine& line) {
                return row >= line.top && row <= line.bottom;
            })) {
            continue;
        }
        const uchar* pixels = grey.constScanLine(row);
        for (int column = std::max(left, 0); column <= std::min(right, grey.width() - 1);
             ++column) {
            if (pixels[column] >= kDark)
                continue;
            if (box.empty) {
                box = {false, column, row, column, row};
            }
            box.left = std::min(box.left, column);
            box.right = std::max(box.right, column);
            box.top = std::min(box.top, row);
            box.bottom = std::max(box.bottom, row);
        }
    }
    return box;
}

int LongestDarkRun(const QImage& image, int x, int y, int stepX, int stepY, int length) {
    int longest = 0;
    int run = 0;
    for (; length > 0; --length, x += stepX, y += stepY) {
        run = image.valid(x, y) && qGray(image.pixel(x, y)) < kDark ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

std::vector<RuledLine> FindRuledLines(const QImage& image) {
    std::vector<RuledLine> lines;
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    bool inLine = false;
    for (int row = 0; row < grey.height(); ++row) {
        const uchar* pixels = grey.constScanLine(row);
        int first = -1;
        int last = -1;
        int dark = 0;
        for (int column = 0; column < grey.width(); ++column) {
            if (pixels[column] < kDark) {
                first = first < 0 ? column : first;
                last = column;
                ++dark;
            }
        }
        if (dark < kShortestLine) {
            inLine = false;
            continue;
        }
        if (inLine) {
            RuledLine& line = lines.back();
            line.bottom = row;
            line.firstColumn = std::min(line.firstColumn, first);
            line.lastColumn = std::max(line.lastColumn, last);
        } else {
            lines.push_back({row, row, first, last});
            inLine = true;
        }
    }
    return lines;
}
