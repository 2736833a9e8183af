// TSheetView on QScrollArea: the desk, the sheet's edge and shadow, and the keys and wheel that
// scroll it.
#include "sheet_view_p.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include "scroller.h"

namespace {

// Desk showing around the sheet, room for its edge and shadow.
constexpr int kDeskMargin = 8;
constexpr int kShadowDepth = 3;

// The background around the sheet: its edge and shadow, in the palette's colours.
class TSheetDesk : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        const QRect sheet = childrenRect();
        if (sheet.isEmpty()) {
            return;
        }
        QPainter painter(this);
        QColor shadow = palette().color(QPalette::Shadow);
        shadow.setAlpha(96);
        painter.fillRect(sheet.translated(kShadowDepth, kShadowDepth), shadow);
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(sheet.adjusted(-1, -1, 0, 0));
    }
};

// The paper: white whatever the theme, painted by the window.
class TSheetSurface : public QWidget {
  public:
    TSheetSurface(TScroller& scroller, QWidget* parent) : QWidget(parent), Scroller(scroller) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        painter.setPen(Qt::black);
        Scroller.PaintSheet(painter, event->rect());
    }

  private:
    TScroller& Scroller;
};

}  // namespace

TSheetView::TSheetView(TScroller& scroller, QWidget* parent)
    : QScrollArea(parent),
      Scroller(scroller),
      Desk(new TSheetDesk),
      SheetWidget(new TSheetSurface(scroller, Desk)) {
    setObjectName(QStringLiteral("sheetView"));
    SheetWidget->setObjectName(QStringLiteral("sheet"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAlignment(Qt::AlignCenter);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setWidget(Desk);
    // The scroll area fills its widget's background; the desk's is the view's.
    Desk->setBackgroundRole(QPalette::Dark);
}

QSize TSheetView::RoomForSheet() const {
    const QSize room = maximumViewportSize() - QSize(2 * kDeskMargin, 2 * kDeskMargin);
    return room.expandedTo(QSize(1, 1));
}

void TSheetView::ShowSheet(QSize size, bool scrolls) {
    const Qt::ScrollBarPolicy bars = scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(bars);
    setVerticalScrollBarPolicy(bars);
    SheetWidget->setGeometry(QRect(QPoint(kDeskMargin, kDeskMargin), size));
    Desk->resize(size + QSize(2 * kDeskMargin, 2 * kDeskMargin));
}

// Moved to a screen of another resolution, the sheet takes that screen's true size.
bool TSheetView::event(QEvent* event) {
    const bool handled = QScrollArea::event(event);
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show) {
        FollowScreen();
    }
    if (event->type() == QEvent::ScreenChangeInternal) {
        Scroller.Layout();
    }
    return handled;
}

void TSheetView::FollowScreen() {
    for (QMetaObject::Connection& connection : ScreenDensity) {
        disconnect(connection);
    }
    QScreen* now = screen();
    if (now == nullptr) {
        return;
    }
    const auto layout = [this] { Scroller.Layout(); };
    ScreenDensity[0] = connect(now, &QScreen::physicalDotsPerInchChanged, this, layout);
    ScreenDensity[1] = connect(now, &QScreen::logicalDotsPerInchChanged, this, layout);
    ScreenDensity[2] = connect(now, &QScreen::geometryChanged, this, layout);
}

void TSheetView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    Scroller.Layout();
}

// Home and End go to the top and the foot of the sheet; the scroll area's own keys do the rest
// (the arrows, Page Up and Page Down).
void TSheetView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Home:
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
            break;
        case Qt::Key_End:
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
            break;
        default:
            QScrollArea::keyPressEvent(event);
            return;
    }
    event->accept();
}

// Shift turns the wheel's roll into a scroll across the sheet, as far as it would scroll down.
void TSheetView::wheelEvent(QWheelEvent* event) {
    const QPoint roll = event->angleDelta();
    if ((event->modifiers() & Qt::ShiftModifier) == 0 || roll.x() != 0 || roll.y() == 0) {
        QScrollArea::wheelEvent(event);
        return;
    }
    constexpr int kOneNotch = 120;  // a wheel's step, in eighths of a degree
    QScrollBar* across = horizontalScrollBar();
    across->setValue(across->value() - roll.y() * QApplication::wheelScrollLines() *
                                           across->singleStep() / kOneNotch);
    event->accept();
}
