// The room the page's texts and writing lines take from the usable height, in micrometres: the
// title and name lines above the staves, the footer below them, the lyric line under the last
// stave of each system. With none of them switched on every measure is the margins' own.
#pragma once

#include <cstdint>

#include "layout/design.h"

// The letters' sizes (the font's em) and the bands they stand in.
inline constexpr std::int64_t kTitleLetters = 6000;
inline constexpr std::int64_t kTitleBand = 12000;
inline constexpr std::int64_t kTitleBaseline = 8000;  // below the band's top
inline constexpr std::int64_t kLabelLetters = 4000;
inline constexpr std::int64_t kNameBand = 10000;
inline constexpr std::int64_t kNameBaseline = 6000;
inline constexpr std::int64_t kFooterLetters = 3500;
inline constexpr std::int64_t kFooterBand = 8000;  // its baseline lies on the bottom margin

// Above the staves: the title band, then the name band.
std::int64_t HeaderHeight(const ManuscriptDesign& design);
// Above the bottom margin: the footer band, when there is a footer text or a page number.
std::int64_t FooterHeight(const ManuscriptDesign& design);
// How far below the bottom line of a system its lowest lyric line lies (0 without lyric lines).
std::int64_t LyricReach(const ManuscriptDesign& design);

// Where the first system's top line lies, down from the page's top edge.
std::int64_t StavesTop(const ManuscriptDesign& design);
// The lowest place a line of the staves may take, down from the page's top edge.
std::int64_t StavesBottomLimit(const ManuscriptDesign& design, const PaperSize& page);
// The height the systems share: from StavesTop to StavesBottomLimit.
std::int64_t StavesHeight(const ManuscriptDesign& design, const PaperSize& page);
