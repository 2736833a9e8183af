// Turns the SVG icon resources into Qt icons and pixmaps.
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "application.h"
#include "qt_icon_p.h"

QPixmap PixmapFromResource(int id, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    if (const IconEntry* icon = FindIconResource(id)) {
        QSvgRenderer renderer(
            QByteArray(icon->svg.data(), static_cast<qsizetype>(icon->svg.size())));
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    return pixmap;
}

namespace {

// Draws the icon only at the sizes asked for, when they are asked for: start-up stays quick.
class ResourceIconEngine : public QIconEngine {
  public:
    explicit ResourceIconEngine(int iconId) : Id(iconId) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawPixmap(rect, PixmapFromResource(Id, std::max(rect.width(), rect.height())));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return PixmapFromResource(Id, std::max(size.width(), size.height()));
    }
    QIconEngine* clone() const override { return new ResourceIconEngine(Id); }

  private:
    int Id;
};

}  // namespace

QIcon IconFromResource(int id) {
    if (FindIconResource(id) == nullptr) {
        return {};
    }
    return QIcon(new ResourceIconEngine(id));  // the icon owns its engine
}
