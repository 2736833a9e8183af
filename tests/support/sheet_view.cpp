/*
 * Grabs the visible part of a window's sheet from its scrolling viewport, finds the ruled lines in
 * those pixels and shifts them back to the sheet's own coordinates.
 */
#include "support/sheet_view.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "platform/ui/window.h"

QAbstractScrollArea* SheetView(const TWindow& window) {
    return qobject_cast<QAbstractScrollArea*>(window.OuterWidget());
}

// The sheet's top is negative once scrolled down: at -100 in a viewport 400 high, rows 100 to 499
// show and row 500 does not.
bool SeenSheet::ShowsRows(int top, int bottom) const {
    return sheet.top() + top >= viewport.top() && sheet.top() + bottom <= viewport.bottom();
}

SeenSheet SeeSheet(const TWindow& window) {
    SeenSheet seen;
    QAbstractScrollArea* view = SheetView(window);
    if (view == nullptr || window.Widget() == nullptr) {
        return seen;
    }
    QWidget* viewport = view->viewport();
    seen.viewport = viewport->rect();
    seen.sheet = QRect(window.Widget()->mapTo(viewport, QPoint(0, 0)), window.Widget()->size());
    const QRect shown = seen.sheet.intersected(seen.viewport);
    if (shown.isEmpty()) {
        return seen;
    }
    // Only the sheet's own pixels: the desk and the sheet's edge are no ruled lines.
    const QImage pixels = viewport->grab(shown).toImage();
    for (RuledLine line : FindRuledLines(pixels)) {
        // The grab starts at the first visible pixel, so its row 0 is sheet row 100 when the sheet
        // lies at y -100.
        const QPoint offset = shown.topLeft() - seen.sheet.topLeft();
        line.top += offset.y();
        line.bottom += offset.y();
        line.firstColumn += offset.x();
        line.lastColumn += offset.x();
        seen.lines.push_back(line);
    }
    return seen;
}

double PixelsPerMm(const QWidget& widget, bool across) {
    const QScreen& screen = *widget.screen();
    const double physical = across ? screen.physicalDotsPerInchX() : screen.physicalDotsPerInchY();
    const double logical = across ? screen.logicalDotsPerInchX() : screen.logicalDotsPerInchY();
    // A physical density outside 50 to 600 dots per inch is not believed, and the logical one
    // stands in for it.
    return (physical >= 50 && physical <= 600 ? physical : logical) / 25.4;
}
