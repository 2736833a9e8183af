// The bare Qt program the start-up benchmarks measure Korvel against: a main window with a menu
// whose central widget is a scrolling view of a sheet of A4 paper (at 96 dpi) on a dark desk,
// the sheet painting the preview's caption and ten lines.
#pragma once

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>

// The preview's caption and ten lines, in screen pixels.
inline void PaintBarePreview(QWidget& widget) {
    QPainter painter(&widget);
    painter.drawText(5, 5 + widget.fontMetrics().ascent(), "Approximate scale of printout");
    for (int i = 0; i < 10; ++i) {
        const int y = 96 + (i / 5) * 76 + (i % 5) * 8;
        painter.drawLine(96, y, 697, y);
    }
}

class BareCanvas : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override { PaintBarePreview(*this); }
};

// Gives `window` the menus (four of four items each) and the scrolling sheet painting the preview.
inline QWidget* FurnishBareWindow(QMainWindow& window) {
    window.setWindowTitle("Bare");
    for (const char* title : {"&File", "&Settings", "&View", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(title);
        for (int i = 0; i < 4; ++i) {
            menu->addAction(QString("Item &%1").arg(i));
        }
    }
    auto* view = new QScrollArea;
    view->setBackgroundRole(QPalette::Dark);
    view->setAlignment(Qt::AlignHCenter);
    auto* canvas = new BareCanvas;
    canvas->setAutoFillBackground(true);
    QPalette paper = canvas->palette();
    paper.setColor(QPalette::Window, Qt::white);
    canvas->setPalette(paper);
    canvas->resize(794, 1123);
    view->setWidget(canvas);        // the view owns the sheet
    window.setCentralWidget(view);  // and the window the view
    // As the program's frame sizes itself: 900 by 760 pixels, or the screen's room where it has
    // less (the offscreen screen has 800 by 800), so both views scroll alike.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize room = screen != nullptr ? screen->availableSize() : QSize(900, 760);
    window.resize(std::min(900, room.width()), std::min(760, room.height()));
    return canvas;
}
