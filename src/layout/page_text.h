// The texts and writing lines of a page besides its staves: a title line, a "Name" and "Date"
// line pair, lyric lines under the staves, a footer and page numbers. All are off by default, so
// a design that never switched one on gives the page it always gave.
#pragma once

#include <cstdint>
#include <string>

#include "units/distance.h"

// Where the title line is printed. On a pad of pages the staves lie where they lie on the first
// page on every page, so the title's room is kept on the pages that do not show it.
enum class TitlePlace : std::int16_t { None, FirstPage, EveryPage };
// Where the lyric lines are ruled: under each stave of a system, or under its last stave only.
enum class LyricPlace : std::int16_t { None, EachStave, EachSystem };
// How a page is numbered: "1", or "1 / 20" on a pad of twenty pages.
enum class PageNumbering : std::int16_t { None, Plain, OfPages };

// The least and the most distance from a stave's bottom line down to its lyric line.
inline constexpr Distance kLeastLyricDistance = 1000;
inline constexpr Distance kMostLyricDistance = 50000;
inline constexpr Distance kDefaultLyricDistance = 8000;
// The longest text of a title or footer, in bytes: far more than a line of a page holds.
inline constexpr std::size_t kLongestPageText = 200;

struct PageText {
    TitlePlace TitleOn = TitlePlace::None;
    std::string Title{};  // UTF-8, drawn as typed; empty: a line to write the title on
    bool NameAndDate = false;
    LyricPlace Lyrics = LyricPlace::None;
    Distance LyricDistance = kDefaultLyricDistance;
    std::string Footer{};  // UTF-8, drawn as typed; empty: no footer text
    PageNumbering Numbers = PageNumbering::None;

    bool operator==(const PageText&) const = default;
};

// Which page of how many is drawn; the desktop program's page is the first of one.
struct PageNumber {
    int index = 0;  // from 0
    int count = 1;
};
