// The Qt yardstick of export_bench for PDF: a minimal Qt program that writes the page of
// bare_page.h (twelve staves of the default design) on an A4 PDF with QPdfWriter, as many pages as
// asked. Usage: bare_pdf_writer OUTPUT [PAGES]
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <cstdlib>

#include "bare_page.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    const int pages = argc > 2 ? std::atoi(argv[2]) : 1;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        writer.setTitle(QString::fromLatin1(bare::kTitle));
        const double perMillimetre = writer.resolution() / 25.4;
        QPainter painter(&writer);
        QPen pen(Qt::black);
        pen.setWidthF(bare::kLineWidth * perMillimetre);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        for (int page = 0; page < pages; ++page) {
            if (page > 0) {
                writer.newPage();
            }
            bare::ForEachLine([&](double y) {
                painter.drawLine(QPointF(bare::kLineStart * perMillimetre, y * perMillimetre),
                                 QPointF(bare::kLineEnd * perMillimetre, y * perMillimetre));
            });
        }
        if (!painter.end()) {
            return 1;
        }
    }
    const QByteArray& bytes = buffer.data();
    return bare::WriteWhole(argv[1], {bytes.constData(), static_cast<std::size_t>(bytes.size())})
               ? 0
               : 1;
}
