// The texts are measured with the letters they are drawn with, so what is refused here is exactly
// what would not fit on the page.
#include "layout/page_text_check.h"

#include <algorithm>

#include "layout/page_text_marks.h"
#include "layout/page_text_room.h"
#include "layout/stave_geometry.h"
#include "platform/core/shown_text.h"
#include "platform/core/string_table.h"
#include "platform/draw/text_outline.h"
#include "resources/ids.h"

namespace {

// Letters are needed when a text or a label is printed.
bool DrawsLetters(const PageText& text) {
    return (text.TitleOn != TitlePlace::None && !text.Title.empty()) || text.NameAndDate ||
           !text.Footer.empty() || text.Numbers != PageNumbering::None;
}

// The lyric line under a stave must stay clear of whatever lies below it.
bool LyricsClear(const ManuscriptDesign& design) {
    const PageText& text = design.Text;
    if (text.Lyrics == LyricPlace::EachStave && design.Style.StaveCount > 1 &&
        text.LyricDistance >= LeastRoomInsideSystem(design)) {
        return false;
    }
    return design.NumberStaves < 2 || text.LyricDistance < RoomBetweenSystems(design);
}

}  // namespace

bool IsOneLineText(const std::string& text) {
    // The escaping of messages knows every control byte and malformed sequence: a text it
    // leaves as it is has none.
    return EscapeControlBytes(text) == text;
}

PageTextProblem CheckPageText(const ManuscriptDesign& design, const PaperSize& page, int pages) {
    const PageText& text = design.Text;
    if (!IsOneLineText(text.Title))
        return PageTextProblem::TitleControl;
    if (!IsOneLineText(text.Footer))
        return PageTextProblem::FooterControl;
    if (text.Lyrics != LyricPlace::None) {
        if (text.LyricDistance < kLeastLyricDistance || text.LyricDistance > kMostLyricDistance)
            return PageTextProblem::LyricDistance;
        if (!LyricsClear(design))
            return PageTextProblem::LyricsMeetStaves;
    }
    if (!DrawsLetters(text))
        return PageTextProblem::None;
    std::string why;
    if (!OutlineText("", kTitleLetters, why))
        return PageTextProblem::FontMissing;
    const std::int64_t room = std::int64_t{page.Width} - design.MarginLeft - design.MarginRight;
    if (text.TitleOn != TitlePlace::None &&
        (text.Title.size() > kLongestPageText || TextAdvance(text.Title, kTitleLetters) > room)) {
        return PageTextProblem::TitleTooWide;
    }
    if (text.Footer.size() > kLongestPageText)
        return PageTextProblem::FooterTooWide;
    // The last page's number is the widest; a space of letters keeps it apart from the footer.
    const int count = std::max(pages, 1);
    std::int64_t footer = text.Footer.empty() ? 0 : TextAdvance(text.Footer + " ", kFooterLetters);
    if (text.Numbers != PageNumbering::None)
        footer += TextAdvance(PageNumberText(text.Numbers, {count - 1, count}), kFooterLetters);
    return footer > room ? PageTextProblem::FooterTooWide : PageTextProblem::None;
}

std::string PageTextMessage(PageTextProblem problem) {
    switch (problem) {
        case PageTextProblem::None:
            return {};
        case PageTextProblem::TitleControl:
            return LoadResourceString(IDS_TITLE_CONTROL);
        case PageTextProblem::FooterControl:
            return LoadResourceString(IDS_FOOTER_CONTROL);
        case PageTextProblem::TitleTooWide:
            return LoadResourceString(IDS_TITLE_TOO_WIDE);
        case PageTextProblem::FooterTooWide:
            return LoadResourceString(IDS_FOOTER_TOO_WIDE);
        case PageTextProblem::LyricDistance:
            return LoadResourceString(IDS_LYRIC_DISTANCE_RANGE);
        case PageTextProblem::LyricsMeetStaves:
            return LoadResourceString(IDS_LYRICS_MEET);
        case PageTextProblem::FontMissing:
            break;
    }
    std::string why;
    OutlineText("", kTitleLetters, why);
    return LoadResourceString(IDS_TEXT_FONT_MISSING) + " " + why + ".";
}
