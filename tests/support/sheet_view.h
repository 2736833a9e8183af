// Reads a window's sheet as the user sees it in its scrolling view: where the sheet lies, which
// of its ruled lines show, and how large a millimetre is on the screen.
#pragma once

#include <QRect>
#include <vector>

#include "support/pdf_lines.h"

class QAbstractScrollArea;
class QWidget;
class TWindow;

// The scrolling view around `window`'s sheet, null for a window without one.
QAbstractScrollArea* SheetView(const TWindow& window);

struct SeenSheet {
    QRect sheet;     // the whole sheet, in the viewport's pixels (partly outside when scrolled)
    QRect viewport;  // the viewport itself, from 0, 0
    // The ruled lines that show, rows and columns counted from the sheet's top left corner.
    std::vector<RuledLine> lines;

    // Whether the sheet's rows top..bottom all show in the viewport.
    bool ShowsRows(int top, int bottom) const;
};

// The viewport's pixels as they are on the screen now, read for the sheet inside them.
SeenSheet SeeSheet(const TWindow& window);

// Pixels a millimetre takes at true size on `widget`'s screen, down or (`across`) across it.
double PixelsPerMm(const QWidget& widget, bool across = false);
