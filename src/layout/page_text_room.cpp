// The page texts' bands, each kept only while its line is switched on.
#include "layout/page_text_room.h"

std::int64_t HeaderHeight(const ManuscriptDesign& design) {
    return (design.Text.TitleOn != TitlePlace::None ? kTitleBand : 0) +
           (design.Text.NameAndDate ? kNameBand : 0);
}

std::int64_t FooterHeight(const ManuscriptDesign& design) {
    const bool footer = !design.Text.Footer.empty() || design.Text.Numbers != PageNumbering::None;
    return footer ? kFooterBand : 0;
}

std::int64_t LyricReach(const ManuscriptDesign& design) {
    return design.Text.Lyrics != LyricPlace::None ? std::int64_t{design.Text.LyricDistance} : 0;
}

std::int64_t StavesTop(const ManuscriptDesign& design) {
    return std::int64_t{design.MarginTop} + HeaderHeight(design);
}

std::int64_t StavesBottomLimit(const ManuscriptDesign& design, const PaperSize& page) {
    return std::int64_t{page.Height} - design.MarginBottom - FooterHeight(design);
}

std::int64_t StavesHeight(const ManuscriptDesign& design, const PaperSize& page) {
    return StavesBottomLimit(design, page) - StavesTop(design);
}
