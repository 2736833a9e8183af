// The Qt yardstick of export_bench for SVG: a minimal Qt program that writes the page of
// bare_page.h (twelve staves of the default design) as an A4 drawing with QSvgGenerator. Usage:
// bare_svg_writer OUTPUT
#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "bare_page.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // A unit of the drawing is a hundredth of a millimetre.
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setResolution(2540);
        const QSize units(static_cast<int>(bare::kSheetWidth * 100),
                          static_cast<int>(bare::kSheetHeight * 100));
        generator.setSize(units);
        generator.setViewBox(QRect(QPoint(0, 0), units));
        generator.setTitle(QString::fromLatin1(bare::kTitle));
        QPainter painter(&generator);
        QPen pen(Qt::black);
        pen.setWidthF(bare::kLineWidth * 100);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        bare::ForEachLine([&](double y) {
            painter.drawLine(QPointF(bare::kLineStart * 100, y * 100),
                             QPointF(bare::kLineEnd * 100, y * 100));
        });
    }
    const QByteArray& bytes = buffer.data();
    return bare::WriteWhole(argv[1], {bytes.constData(), static_cast<std::size_t>(bytes.size())})
               ? 0
               : 1;
}
