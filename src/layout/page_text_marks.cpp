// Each text is outlined from the start of its baseline, in micrometres down from the page's top
// edge, and cut to the drawing's hundredths of a millimetre once per point.
#include "layout/page_text_marks.h"

#include <string>

#include "layout/mark_maker.h"
#include "layout/page_text_room.h"
#include "layout/stave_geometry.h"
#include "platform/core/string_table.h"
#include "platform/draw/text_outline.h"
#include "resources/ids.h"

namespace {

// The room between a label and its writing line, and between the two halves of the name band.
constexpr std::int64_t kLabelGap = 2000;
// Labels stand a little above their lines, so that no letter touches the line written on.
constexpr std::int64_t kLabelLift = 800;

// The outline of `text` at `size`, measured and drawn from the one reading; none without the font.
TextOutline Outlined(const std::string& text, std::int64_t size) {
    std::string why;
    return OutlineText(text, size, why).value_or(TextOutline{});
}

bool Shows(PageTextPart part, bool own) {
    return part == PageTextPart::All || (part == PageTextPart::Own) == own;
}

}  // namespace

std::string PageNumberText(PageNumbering numbering, PageNumber number) {
    const std::string index = std::to_string(number.index + 1);
    return numbering == PageNumbering::OfPages ? index + " / " + std::to_string(number.count)
                                               : index;
}

bool PagesDiffer(const ManuscriptDesign& design, int pages) {
    return design.Text.Numbers != PageNumbering::None ||
           (design.Text.TitleOn == TitlePlace::FirstPage && pages > 1);
}

std::vector<MarkPath> PageTextMarks(const ManuscriptDesign& design, const PaperSize& page,
                                    TPoint origin, PageNumber number, PageTextPart part) {
    std::vector<MarkPath> marks;
    const PageText& text = design.Text;
    MarkMaker make(marks, origin);
    const std::int32_t pen = StavePenWidth(design);
    // A writing line from `x1` to `x2` on `y`, ruled with the staff lines' pen.
    const auto line = [&](std::int64_t x1, std::int64_t x2, std::int64_t y) {
        make.StartDrawn(MarkKind::WritingLine, pen, {x1, y});
        make.Line({x2, y});
    };
    const std::int64_t left = design.MarginLeft;
    const std::int64_t right = std::int64_t{page.Width} - design.MarginRight;
    std::int64_t bandTop = design.MarginTop;

    if (text.TitleOn != TitlePlace::None) {
        const bool own = text.TitleOn == TitlePlace::FirstPage;
        if (Shows(part, own) && (!own || number.index == 0)) {
            const std::int64_t baseline = bandTop + kTitleBaseline;
            const TextOutline title = Outlined(text.Title, kTitleLetters);
            const std::int64_t width = title.advance;
            // A title wider than its line (a stored one, on a narrower page than it was typed
            // for) leaves the line to write on, as an empty one does; CheckPageText says so.
            if (text.Title.empty() || width > right - left) {
                // A line across the middle half of the page to write the title on.
                const std::int64_t quarter = (right - left) / 4;
                line(left + quarter, right - quarter, baseline);
            } else {
                make.Letters(title, {left + (right - left - width) / 2, baseline});
            }
        }
        bandTop += kTitleBand;
    }
    if (text.NameAndDate && Shows(part, false)) {
        // "Name" with its line over three fifths of the width, "Date" with its line after it.
        const std::int64_t baseline = bandTop + kNameBaseline;
        const std::int64_t dateStart = left + (right - left) * 3 / 5 + kLabelGap;
        const std::int64_t labels = baseline - kLabelLift;
        const TextOutline name = Outlined(LoadResourceString(IDS_NAME_LABEL), kLabelLetters);
        make.Letters(name, {left, labels});
        line(left + name.advance + kLabelGap, dateStart - kLabelGap, baseline);
        const TextOutline date = Outlined(LoadResourceString(IDS_DATE_LABEL), kLabelLetters);
        make.Letters(date, {dateStart, labels});
        line(dateStart + date.advance + kLabelGap, right, baseline);
    }
    const std::int64_t footerBaseline = std::int64_t{page.Height} - design.MarginBottom;
    if (!text.Footer.empty() && Shows(part, false)) {
        const TextOutline footer = Outlined(text.Footer, kFooterLetters);
        if (footer.advance <= right - left)
            make.Letters(footer, {left, footerBaseline});
    }
    if (text.Numbers != PageNumbering::None && Shows(part, true)) {
        const TextOutline shown = Outlined(PageNumberText(text.Numbers, number), kFooterLetters);
        make.Letters(shown, {right - shown.advance, footerBaseline});
    }
    return marks;
}
