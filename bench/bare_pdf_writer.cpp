// The yardstick of export_bench: a minimal Qt program that writes the ten lines of the default
// design on an A4 PDF, as many pages as asked. Usage: bare_pdf_writer OUTPUT [PAGES]
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    const int pages = argc > 2 ? std::atoi(argv[2]) : 1;
    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF());
    writer.setTitle(QStringLiteral("Korvel manuscript paper"));
    const double perMillimetre = writer.resolution() / 25.4;
    QPainter painter(&writer);
    QPen pen(Qt::black);
    pen.setWidthF(0.15 * perMillimetre);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            writer.newPage();
        }
        for (int stave = 0; stave < 2; ++stave) {
            for (int line = 0; line < 5; ++line) {
                const double y = (25.4 + 20.0 * stave + 2.0 * line) * perMillimetre;
                painter.drawLine(QPointF(25.4 * perMillimetre, y),
                                 QPointF(184.6 * perMillimetre, y));
            }
        }
    }
    return painter.end() ? 0 : 1;
}
