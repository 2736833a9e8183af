// Turns the SVG icon resources into Qt icons and pixmaps.
#include <QPainter>
#include <QSvgRenderer>

#include "application.h"
#include "qt_icon.h"

QPixmap PixmapFromResource(int id, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    if (const IconEntry* icon = FindIconResource(id)) {
        QSvgRenderer renderer(QByteArray(icon->svg.data(), static_cast<qsizetype>(icon->svg.size())));
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    return pixmap;
}

QIcon IconFromResource(int id) {
    QIcon icon;
    if (FindIconResource(id) == nullptr) {
        return icon;
    }
    for (int size : {16, 24, 32, 48, 64, 128}) {
        icon.addPixmap(PixmapFromResource(id, size));
    }
    return icon;
}
