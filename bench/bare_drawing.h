// The page Korvel prints, drawn by hand as a bare Qt program would.
#pragma once

#include <QPainter>
#include <QPrinter>

// The default design's ten lines on `printer`, each from 25.4 mm to `lineEnd` mm.
inline void PrintBarePage(QPrinter& printer, double lineEnd) {
    const double perMillimetre = printer.resolution() / 25.4;
    printer.setDocName(QStringLiteral("Korvel manuscript paper"));
    QPainter painter(&printer);
    QPen pen(Qt::black);
    pen.setWidthF(0.15 * perMillimetre);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    for (int stave = 0; stave < 2; ++stave) {
        for (int line = 0; line < 5; ++line) {
            const double y = (25.4 + 20.0 * stave + 2.0 * line) * perMillimetre;
            painter.drawLine(QPointF(25.4 * perMillimetre, y), QPointF(lineEnd * perMillimetre, y));
        }
    }
}
