// Renders an SVG icon as a square PNG of the given size, for the icon theme of an installation.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Loads the SVG, paints it over a transparent square and saves that as a PNG, returning 2 for a
// wrong argument count and 1 when reading or writing fails.
int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: korvel_render_icon INPUT.svg OUTPUT.png SIZE\n");
        return 2;
    }
    // Qt reads this while the application object is built, so it has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qt(argc, argv);
    // Text that is no number gives 0, which the size check below refuses.
    const int size = QString::fromLocal8Bit(argv[3]).toInt();
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid() || size <= 0) {
        std::fprintf(stderr, "korvel_render_icon: cannot render %s at %s pixels\n", argv[1],
                     argv[3]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would show wherever the icon paints nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    svg.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "korvel_render_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
