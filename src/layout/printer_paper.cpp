// Printer settings to a page size: their lengths are tenths of a millimetre.
#include "layout/printer_paper.h"

#include <cstdint>
#include <utility>

#include "layout/paper_table.h"
#include "platform/core/types.h"

// The paper's own dimensions win over its code; they are multiplied by 100 to give micrometres, so
// 2970 becomes 297000. Code 0 is never found in the table, so settings without a code give
// nothing.
std::optional<PaperSize> PrinterPaperSize(const DevMode& settings) {
    if ((settings.dmFields & DM_PAPERLENGTH) != 0) {
        return PaperSize{std::int32_t{settings.dmPaperWidth} * 100,
                         std::int32_t{settings.dmPaperLength} * 100};
    }
    if (const PaperEntry* row = FindPaper(std::int32_t{settings.dmPaperSize})) {
        return PaperSize{row->Width, row->Height};
    }
    return std::nullopt;
}

void TurnForOrientation(PaperSize& size, const DevMode& settings) {
    // The orientation value counts only when its field flag is set; otherwise the size stays
    // portrait.
    if ((settings.dmFields & DM_ORIENTATION) != 0 && settings.dmOrientation == DMORIENT_LANDSCAPE) {
        std::swap(size.Width, size.Height);
    }
}
