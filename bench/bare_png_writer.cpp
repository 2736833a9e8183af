// The Qt yardstick of export_bench for PNG: a minimal Qt program that draws the page of bare_page.h
// (twelve staves of the default design) anti-aliased on an A4 image at 300 dots per inch, or at
// DPI, and saves it with QImage. Usage: bare_png_writer OUTPUT [DPI]
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "bare_page.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    const int dotsPerInch = argc > 2 ? std::atoi(argv[2]) : 300;
    if (dotsPerInch <= 0) {
        return 2;
    }
    const double perMillimetre = dotsPerInch / 25.4;
    const int dotsPerMetre = static_cast<int>(std::lround(perMillimetre * 1000));
    QImage image(static_cast<int>(std::lround(bare::kSheetWidth * perMillimetre)),
                 static_cast<int>(std::lround(bare::kSheetHeight * perMillimetre)),
                 QImage::Format_Grayscale8);
    image.fill(Qt::white);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(Qt::black);
        pen.setWidthF(bare::kLineWidth * perMillimetre);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        bare::ForEachLine([&](double y) {
            painter.drawLine(QPointF(bare::kLineStart * perMillimetre, y * perMillimetre),
                             QPointF(bare::kLineEnd * perMillimetre, y * perMillimetre));
        });
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        return 1;
    }
    const QByteArray& bytes = buffer.data();
    return bare::WriteWhole(argv[1], {bytes.constData(), static_cast<std::size_t>(bytes.size())})
               ? 0
               : 1;
}
