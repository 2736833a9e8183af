// The classic printer-settings record and Qt's page layout, each made from the other, and the
// system's paper as Qt's page size, for the printer and its dialogs.
#include "page_layouts_p.h"

#include <QSizeF>
#include <cmath>

#include "platform/core/types.h"
#include "system_paper_p.h"

namespace {

std::int16_t TenthsOfMillimetre(qreal millimetres) {
    return static_cast<std::int16_t>(std::lround(millimetres * 10.0));
}

}  // namespace

DevMode SetupOf(const QPageLayout& layout) {
    DevMode mode;
    const QPageSize paper = layout.pageSize();
    mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE;
    mode.dmOrientation =
        layout.orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    mode.dmPaperSize = static_cast<std::int16_t>(paper.windowsId());
    if (paper.isValid()) {
        const QSizeF size = paper.size(QPageSize::Millimeter);
        if (!size.isEmpty()) {
            mode.dmFields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
            mode.dmPaperWidth = TenthsOfMillimetre(size.width());
            mode.dmPaperLength = TenthsOfMillimetre(size.height());
        }
    }
    return mode;
}

QPageLayout LayoutOf(const DevMode& mode) {
    QPageSize paper;
    if ((mode.dmFields & DM_PAPERLENGTH) != 0 && mode.dmPaperWidth > 0 && mode.dmPaperLength > 0) {
        paper = QPageSize(QSizeF(mode.dmPaperWidth / 10.0, mode.dmPaperLength / 10.0),
                          QPageSize::Millimeter);
    } else if (QPageSize::id(mode.dmPaperSize) != QPageSize::Custom) {
        paper = QPageSize(QPageSize::id(mode.dmPaperSize));
    } else {
        paper = LocaleDefaultPaper();
    }
    const bool landscape =
        (mode.dmFields & DM_ORIENTATION) != 0 && mode.dmOrientation == DMORIENT_LANDSCAPE;
    return QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF());
}

QPageSize LocaleDefaultPaper() {
    const SheetPaper paper = LocaleDefaultSheet();
    if (paper.standard != nullptr) {
        return QPageSize(static_cast<QPageSize::PageSizeId>(paper.standard->toolkitId));
    }
    constexpr double kMicrometresPerMillimetre = 1000.0;
    return QPageSize(
        QSizeF(paper.width / kMicrometresPerMillimetre, paper.height / kMicrometresPerMillimetre),
        QPageSize::Millimeter);
}
