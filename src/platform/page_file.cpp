// Page files on Qt's PDF writer, SVG generator and images, written whole or not at all.
#include "page_file.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>
#include <cstdio>

#include "dc.h"
#include "whole_file.h"

namespace {

// The printer's high resolution, so a page carries the same coordinates as a printed one.
constexpr int kPdfResolution = 1200;
// One unit of the drawing is a hundredth of a millimetre, the unit the staves are placed in.
constexpr int kSvgResolution = 2540;
constexpr double kMicrometresPerInch = 25400.0;

using DrawPage = std::function<void(TDC&)>;

std::optional<std::string> WritePdf(QIODevice& out, const PageFileSetup& setup,
                                    const DrawPage& drawPage) {
    QPdfWriter writer(&out);
    writer.setResolution(kPdfResolution);
    writer.setTitle(QString::fromStdString(setup.title));
    writer.setCreator(QString::fromStdString(setup.creator));
    const QPageSize sheet(QSizeF(setup.width / 1000.0, setup.height / 1000.0),
                          QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(sheet, QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return "the PDF writer could not start";
    }
    for (int page = 0; page < setup.pages; ++page) {
        if (page > 0 && !writer.newPage()) {
            return "the PDF writer could not start a new page";
        }
        TDC dc(painter, kPdfResolution, kPdfResolution);
        drawPage(dc);
    }
    if (!painter.end()) {
        return "the PDF writer could not finish the file";
    }
    return std::nullopt;
}

std::optional<std::string> WriteSvg(QIODevice& out, const PageFileSetup& setup,
                                    const DrawPage& drawPage) {
    QSvgGenerator generator;
    generator.setOutputDevice(&out);
    generator.setResolution(kSvgResolution);
    // In units of the drawing, so the file's width and height are the sheet's in millimetres.
    const QSize units(setup.width / 10, setup.height / 10);
    generator.setSize(units);
    generator.setViewBox(QRect(QPoint(0, 0), units));
    generator.setTitle(QString::fromStdString(setup.title));
    generator.setDescription(QString::fromStdString(setup.creator));
    QPainter painter;
    if (!painter.begin(&generator)) {
        return "the SVG generator could not start";
    }
    {
        TDC dc(painter, kSvgResolution, kSvgResolution, TDC::PenScale::Drawing);
        drawPage(dc);
    }
    painter.end();
    return std::nullopt;
}

std::optional<std::string> WritePng(QIODevice& out, const PageFileSetup& setup,
                                    const DrawPage& drawPage) {
    const double dpi = setup.dotsPerInch;
    const int width = static_cast<int>(PngPixels(setup.width, setup.dotsPerInch));
    const int height = static_cast<int>(PngPixels(setup.height, setup.dotsPerInch));
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_Grayscale8);
    if (image.isNull()) {
        return "an image of " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels is too large to make";
    }
    image.fill(Qt::white);
    // The physical resolution goes into the file, so the image prints at the sheet's size.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi * 1000000.0 / kMicrometresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        QPainter painter(&image);
        TDC dc(painter, dpi, dpi);
        drawPage(dc);
    }
    if (!image.save(&out, "PNG")) {
        return "the PNG image could not be written";
    }
    return std::nullopt;
}

std::optional<std::string> WriteTo(QIODevice& out, const PageFileSetup& setup,
                                   const DrawPage& drawPage) {
    switch (setup.format) {
        case PageFileFormat::Svg:
            return WriteSvg(out, setup, drawPage);
        case PageFileFormat::Png:
            return WritePng(out, setup, drawPage);
        case PageFileFormat::Pdf:
            break;
    }
    return WritePdf(out, setup, drawPage);
}

// Standard output gets the file only once it is complete, so a failed drawing sends nothing.
std::optional<std::string> WriteToStandardOutput(const PageFileSetup& setup,
                                                 const DrawPage& drawPage) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (std::optional<std::string> failure = WriteTo(buffer, setup, drawPage)) {
        return failure;
    }
    const QByteArray& bytes = buffer.data();
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0) {
        return "standard output could not take the file";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WritePageFile(const std::string& path, const PageFileSetup& setup,
                                         const DrawPage& drawPage) {
    if (path == "-") {
        return WriteToStandardOutput(setup, drawPage);
    }
    WholeFile file(path);
    if (!file.Open()) {
        return file.Error();
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (std::optional<std::string> failure = WriteTo(buffer, setup, drawPage)) {
        return failure;
    }
    if (!file.Commit(std::string_view(buffer.data().constData(),
                                      static_cast<std::size_t>(buffer.data().size())))) {
        return file.Error();
    }
    return std::nullopt;
}
