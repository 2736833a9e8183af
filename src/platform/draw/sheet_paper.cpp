// The paper a size stands for, matched as the toolkit matches it, and its key.
#include <cstdlib>

#include "page_drawing_p.h"
#include "platform/core/decimal_text_p.h"
#include "platform/core/types.h"
#include "standard_papers_p.h"

namespace {

constexpr std::int64_t kPointsPerInch = 72;
// How far a size in whole points may lie from a standard paper's, each way, and still be it.
constexpr std::int32_t kPointTolerance = 3;

std::int32_t WholePoints(std::int32_t micrometres) {
    return static_cast<std::int32_t>(
        ScaleRounded(micrometres, kPointsPerInch, kMicrometresPerInch));
}

bool WithinPoints(std::int32_t points, std::int32_t wanted, std::int32_t tolerance) {
    return std::abs(points - wanted) <= tolerance;
}

// Millimetres as the toolkit writes them in a key: six significant digits at most.
std::string MillimetreText(std::int32_t micrometres) {
    constexpr std::int32_t kMetre = 1000000;
    if (micrometres >= kMetre) {
        return DecimalText(ScaleRounded(micrometres, 1, 10), 2);
    }
    return DecimalText(micrometres, 3);
}

}  // namespace

SheetPaper StandardSheet(const StandardPaper& paper) {
    return {&paper, paper.width, paper.height};
}

SheetPaper PaperOfSize(std::int32_t width, std::int32_t height) {
    const std::span<const StandardPaper> table = StandardPaperTable();
    for (const StandardPaper& paper : table) {
        if (paper.unit == PaperUnit::Millimetre && paper.width == width && paper.height == height) {
            return StandardSheet(paper);
        }
    }
    const std::int32_t widthPoints = WholePoints(width);
    const std::int32_t heightPoints = WholePoints(height);
    for (const std::int32_t tolerance : {0, kPointTolerance}) {
        for (const StandardPaper& paper : table) {
            if (WithinPoints(widthPoints, paper.widthPoints, tolerance) &&
                WithinPoints(heightPoints, paper.heightPoints, tolerance)) {
                return StandardSheet(paper);
            }
        }
    }
    return {nullptr, width, height};
}

DevMode PortraitSetup(const SheetPaper& paper) {
    DevMode setup;
    setup.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
    setup.dmOrientation = DMORIENT_PORTRAIT;
    setup.dmPaperSize = paper.standard != nullptr ? paper.standard->paperCode : kOwnSizePaperCode;
    // Tenths of a millimetre, as the printer's record carries every paper's size.
    setup.dmPaperWidth = static_cast<std::int16_t>(ScaleRounded(paper.width, 1, 100));
    setup.dmPaperLength = static_cast<std::int16_t>(ScaleRounded(paper.height, 1, 100));
    return setup;
}

std::string SheetPaper::Key() const {
    if (standard != nullptr) {
        return standard->key;
    }
    return "Custom." + MillimetreText(width) + "x" + MillimetreText(height) + "mm";
}
