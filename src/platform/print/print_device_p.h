// The printer a print goes to, with its settings, as the program holds them: a plain record, so
// that holding a printer loads nothing of Qt's printing. The print module turns it into Qt's
// printer for the system's Print dialog and back.
#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

struct PrintDevice {
    // How the sheets are printed, on one side or on both (turned on the long or the short edge,
    // or as the orientation suggests).
    enum class Sides { OneSided, TwoSidedAuto, TwoSidedLongEdge, TwoSidedShortEdge };

    QString queue;  // empty: the PDF file printer
    QPageSize paper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString outputFileName;  // the file printer's file
    QString docName;
    int copies = 1;
    bool collate = true;
    Sides sides = Sides::OneSided;
    bool colour = true;

    bool PrintsToFile() const { return queue.isEmpty(); }
    // The pages are drawn on the whole sheet: no margins.
    QPageLayout Layout() const { return QPageLayout(paper, orientation, QMarginsF()); }
};

// A printer for `queue` (the PDF file printer when empty) that carries the paper, copies,
// collation, sides, colour and document name of `model`; a file printer made like a file
// printer keeps its file.
inline PrintDevice DeviceLike(const PrintDevice& model, const QString& queue) {
    PrintDevice device = model;
    device.queue = queue;
    if (!queue.isEmpty() || !model.PrintsToFile()) {
        device.outputFileName.clear();
    }
    return device;
}
