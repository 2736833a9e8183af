// Whether a design's page texts can be drawn: texts of one line that fit it, lyric lines clear
// of the staves below them, and letters to draw them with.
#pragma once

#include <string>

#include "layout/design.h"

enum class PageTextProblem {
    None,
    TitleControl,      // the title holds a control character or bytes that are not UTF-8
    FooterControl,     // so does the footer
    TitleTooWide,      // the title is wider than the room between the margins
    FooterTooWide,     // the footer and the widest page number are
    LyricDistance,     // the lyric distance is outside kLeastLyricDistance..kMostLyricDistance
    LyricsMeetStaves,  // a lyric line reaches the stave or system below it
    FontMissing,       // the letters' font cannot be read
};

// The first problem of `design`'s texts on `page`, on a pad of `pages` pages.
PageTextProblem CheckPageText(const ManuscriptDesign& design, const PaperSize& page, int pages);

// The message that tells the user of `problem`, in the user's language.
std::string PageTextMessage(PageTextProblem problem);

// Whether a text may stand on a line as typed: one line of UTF-8 with no control character.
bool IsOneLineText(const std::string& text);
