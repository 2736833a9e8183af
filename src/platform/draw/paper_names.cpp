// Standard papers by name through QPageSize: its names and keys, and its sizes in millimetres.
#include "paper_names.h"

#include <QPageSize>
#include <QSizeF>
#include <cmath>

#include "platform/core/lower_case.h"
#include "platform/core/types.h"

namespace {

QPageSize::PageSizeId IdAt(int index) {
    return static_cast<QPageSize::PageSizeId>(index);
}

// ASCII letters only, as every name the program reads: Unicode's folding would take the Kelvin
// sign for a "k", and the locale's would keep a Turkish "I" from meeting an "i".
bool SameName(const QString& name, const std::string& wanted) {
    return SameNameInAnyCase(name.toStdString(), wanted);
}

}  // namespace

std::optional<DevMode> StandardPaperSetup(const std::string& name) {
    for (int index = 0; index <= QPageSize::LastPageSize; ++index) {
        const QPageSize paper(IdAt(index));
        if (!paper.isValid() || !(SameName(paper.key(), name) || SameName(paper.name(), name))) {
            continue;
        }
        const QSizeF millimetres = paper.size(QPageSize::Millimeter);
        DevMode setup;
        setup.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
        setup.dmOrientation = DMORIENT_PORTRAIT;
        setup.dmPaperSize = static_cast<std::int16_t>(paper.windowsId());
        // Tenths of a millimetre, as the printer's record carries every paper's size.
        setup.dmPaperWidth = static_cast<std::int16_t>(std::lround(millimetres.width() * 10.0));
        setup.dmPaperLength = static_cast<std::int16_t>(std::lround(millimetres.height() * 10.0));
        return setup;
    }
    return std::nullopt;
}

std::vector<std::string> StandardPaperNames() {
    std::vector<std::string> names;
    for (int index = 0; index <= QPageSize::LastPageSize; ++index) {
        const QPageSize paper(IdAt(index));
        if (paper.isValid()) {
            names.push_back(paper.key().toStdString());
        }
    }
    return names;
}
