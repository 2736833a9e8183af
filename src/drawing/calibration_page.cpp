// The calibration page built as marks, lines stroked and letters filled from DejaVu outlines as
// the page texts are, so that it prints and exports the same everywhere.
#include "drawing/calibration_page.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/staff_paper.h"
#include "layout/mark_maker.h"
#include "platform/core/translation.h"
#include "platform/draw/dc.h"
#include "platform/draw/text_outline.h"
#include "resources/messages.h"
#include "units/distance_text.h"
#include "units/printer_calibration.h"

namespace {

constexpr std::int64_t kPen = 200;  // micrometres: a line a ruler's edge can be laid on
constexpr std::int64_t kMillimetre = 1000;
constexpr std::int64_t kCentimetre = 10000;
// The ticks of a ruler: each millimetre, longer each 5 mm, longest each centimetre.
constexpr std::int64_t kMillimetreTick = 2000;
constexpr std::int64_t kHalfTick = 3500;
constexpr std::int64_t kCentimetreTick = 5000;
constexpr std::int64_t kNumberSize = 3000;
constexpr std::int64_t kLetterSize = 4000;
// The ruler across runs 40 mm under the top edge, the ruler down starts 55 mm under it, both from
// the same left end; the edge marks are 20 mm long.
constexpr std::int64_t kAcrossRulerY = 40000;
constexpr std::int64_t kDownRulerTop = 55000;
constexpr std::int64_t kHalfMark = 10000;
// The instructions stand right of the ruler down, under the ruler across.
constexpr std::int64_t kTextIndent = 20000;
constexpr std::int64_t kTextTop = 70000;
constexpr std::int64_t kTextSize = 3500;
constexpr std::int64_t kTitleSize = 5000;
constexpr std::int64_t kLineGap = 6500;
constexpr std::int64_t kRightRoom = 25000;

class PageMarks {
  public:
    PageMarks(std::vector<MarkPath>& marks, TPoint origin) : Maker(marks, origin) {}

    void Line(Spot from, Spot to) {
        Maker.Start(MarkKind::WritingLine, kPen, from);
        Maker.Line(to);
    }

    // The letters of `text` with their baseline starting at `x`, `baseline`; how far they reach.
    std::int64_t Text(const std::string& text, std::int64_t size, std::int64_t x,
                      std::int64_t baseline) {
        std::string why;
        const TextOutline outline = OutlineText(text, size, why).value_or(TextOutline{});
        Maker.Letters(outline, {x, baseline});
        return outline.advance;
    }
    // `text` centred on `x`.
    void CentredText(const std::string& text, std::int64_t size, std::int64_t x,
                     std::int64_t baseline) {
        Text(text, size, x - TextAdvance(text, size) / 2, baseline);
    }

  private:
    MarkMaker Maker;
};

std::int64_t TickLength(std::int64_t at) {
    return at % kCentimetre == 0         ? kCentimetreTick
           : at % (5 * kMillimetre) == 0 ? kHalfTick
                                         : kMillimetreTick;
}

std::string Millimetres(Distance length) {
    return FormatDistance(length, kMillimetreUnit);
}

}  // namespace

void DrawCalibrationPage(TDC& dc, const PaperSize& page) {
    dc.SetMapMode(MM_HIMETRIC);
    std::vector<MarkPath> marks;
    PageMarks draw(marks, dc.GetWindowOrg());
    const std::int64_t width = page.Width;
    const std::int64_t height = page.Height;
    const CalibrationRulers rulers = RulersFor(page.Width, page.Height);
    const std::int64_t left = (width - rulers.across) / 2 / kMillimetre * kMillimetre;

    // Across: ticks hang from the ruler, numbers under the centimetres.
    draw.Line({left, kAcrossRulerY}, {left + rulers.across, kAcrossRulerY});
    for (std::int64_t at = 0; at <= rulers.across; at += kMillimetre) {
        draw.Line({left + at, kAcrossRulerY}, {left + at, kAcrossRulerY + TickLength(at)});
        if (at % kCentimetre == 0) {
            draw.CentredText(std::to_string(at / kCentimetre), kNumberSize, left + at,
                             kAcrossRulerY + kCentimetreTick + kMillimetre + kNumberSize);
        }
    }
    draw.Text("A", kLetterSize, left + rulers.across + 3 * kMillimetre,
              kAcrossRulerY + kLetterSize);
    // Down: ticks to the right of the ruler, numbers beside the centimetres.
    draw.Line({left, kDownRulerTop}, {left, kDownRulerTop + rulers.down});
    for (std::int64_t at = 0; at <= rulers.down; at += kMillimetre) {
        draw.Line({left, kDownRulerTop + at}, {left + TickLength(at), kDownRulerTop + at});
        if (at % kCentimetre == 0) {
            draw.Text(std::to_string(at / kCentimetre), kNumberSize,
                      left + kCentimetreTick + kMillimetre, kDownRulerTop + at + kNumberSize / 3);
        }
    }
    draw.CentredText("B", kLetterSize, left, kDownRulerTop + rulers.down + 2 * kLetterSize);

    // The marks: a line across each edge's middle, kEdgeMarkDistance inside it; the left and top
    // ones are measured, the right and bottom ones show whether the printer reaches the edges.
    const std::int64_t mark = kEdgeMarkDistance;
    draw.Line({mark, height / 2 - kHalfMark}, {mark, height / 2 + kHalfMark});
    draw.Line({width - mark, height / 2 - kHalfMark}, {width - mark, height / 2 + kHalfMark});
    draw.Line({width / 2 - kHalfMark, mark}, {width / 2 + kHalfMark, mark});
    draw.Line({width / 2 - kHalfMark, height - mark}, {width / 2 + kHalfMark, height - mark});
    draw.Text("C", kLetterSize, mark + 2 * kMillimetre, height / 2 + kHalfMark);
    draw.Text("D", kLetterSize, width / 2 + kHalfMark + 2 * kMillimetre, mark + kLetterSize / 2);

    const std::array<std::string, 6> lines{
        Translate("CalibrationPage",
                  "Measure with a ruler, to a tenth of a millimetre if you can:"),
        FilledMessage(
            Translate("CalibrationPage", "A: the ruler across, from 0 to its end (%s when true)"),
            {Millimetres(rulers.across)}),
        FilledMessage(
            Translate("CalibrationPage", "B: the ruler down, from 0 to its end (%s when true)"),
            {Millimetres(rulers.down)}),
        FilledMessage(
            Translate("CalibrationPage", "C: the left mark from the paper's left edge (%s)"),
            {Millimetres(kEdgeMarkDistance)}),
        FilledMessage(
            Translate("CalibrationPage", "D: the top mark from the paper's top edge (%s)"),
            {Millimetres(kEdgeMarkDistance)}),
        Translate("CalibrationPage",
                  "Then type the four lengths in Korvel's Calibrate Printer dialog."),
    };
    // Letters shrink together when the widest line would pass the room right of the ruler down.
    const std::int64_t textLeft = left + kTextIndent;
    const std::int64_t room = width - kRightRoom - textLeft;
    std::int64_t widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, TextAdvance(line, kTextSize));
    }
    const std::int64_t size = widest > room && widest > 0 ? kTextSize * room / widest : kTextSize;
    std::int64_t baseline = kTextTop;
    draw.Text(CalibrationPageTitle(), kTitleSize * size / kTextSize, textLeft, baseline);
    baseline += kLineGap * size / kTextSize * 3 / 2;
    for (const std::string& line : lines) {
        draw.Text(line, size, textLeft, baseline);
        baseline += kLineGap * size / kTextSize;
    }
    DrawSystemMarks(dc, marks);
    dc.RestorePen();
}

std::string CalibrationPageTitle() {
    return Translate("CalibrationPage", "Korvel printer calibration");
}
