// The design of a page of manuscript paper, and the page it is printed on.
#pragma once

#include <cstdint>

#include "layout/ink_colour.h"
#include "layout/page_text.h"
#include "layout/staff_style.h"
#include "units/distance.h"

struct ManuscriptDesign {
    std::int16_t NumberStaves = 2;
    Distance MarginTop = 25400;
    Distance MarginBottom = 25400;
    Distance MarginLeft = 25400;
    Distance MarginRight = 25400;
    Distance BetweenLines = 2000;
    Distance BetweenStaves = 20000;
    Distance LineWidth = 150;
    // 1: BetweenStaves runs from the bottom line of a stave to the top line of the next;
    // 0: from top line to top line.
    std::int16_t AddStaffWidth = 0;
    // The staves of each system; the classic style is one five-line stave.
    StaffStyle Style{};
    // The staff lines' colour, and the one colour of every other mark (bar lines, system line,
    // brace, bracket, "TAB"); black for both draws the page as it has always been drawn.
    InkColour StaffColour{};
    InkColour MarkColour{};
    // The title, name, lyric and footer lines and the page numbers; none of them by default.
    PageText Text{};

    bool operator==(const ManuscriptDesign&) const = default;
};

struct PaperSize {
    Distance Width = 0;
    Distance Height = 0;

    bool operator==(const PaperSize&) const = default;
};
