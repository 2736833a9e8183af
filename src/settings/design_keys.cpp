// Which part of the design each key of section "Defaults" holds.
#include "settings/design_keys.h"

#include <algorithm>
#include <iterator>

#include "settings/number_codec.h"

namespace {

// Each key with the part of the design it holds, to tell whether that part is as it was read.
using SamePart = bool (*)(const ManuscriptDesign&, const ManuscriptDesign&);
struct KeyPart {
    const char* key;
    SamePart same;
};
constexpr KeyPart kKeyParts[] = {
    {kMarginsKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         return a.MarginLeft == b.MarginLeft && a.MarginRight == b.MarginRight &&
                a.MarginTop == b.MarginTop && a.MarginBottom == b.MarginBottom;
     }},
    {kNumberStavesKey, [](const ManuscriptDesign& a,
                          const ManuscriptDesign& b) { return a.NumberStaves == b.NumberStaves; }},
    {kBetweenLinesKey, [](const ManuscriptDesign& a,
                          const ManuscriptDesign& b) { return a.BetweenLines == b.BetweenLines; }},
    {kBetweenStavesKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         return a.BetweenStaves == b.BetweenStaves;
     }},
    {kLineWidthKey, [](const ManuscriptDesign& a,
                       const ManuscriptDesign& b) { return a.LineWidth == b.LineWidth; }},
    {kAddStaffWidthKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         return a.AddStaffWidth == b.AddStaffWidth;
     }},
    {kSystemKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         // The staves' lines and tablature; their clefs are the Clefs key's.
         return FormatSystem(a.Style) == FormatSystem(b.Style);
     }},
    {kSystemSpaceKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         return a.Style.SystemSpace == b.Style.SystemSpace;
     }},
    {kBarsKey, [](const ManuscriptDesign& a,
                  const ManuscriptDesign& b) { return a.Style.Bars == b.Style.Bars; }},
    {kSystemJoinKey, [](const ManuscriptDesign& a,
                        const ManuscriptDesign& b) { return a.Style.Join == b.Style.Join; }},
    {kTabSpacingKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         return a.Style.TabSpacing == b.Style.TabSpacing;
     }},
    {kBarLinesKey, [](const ManuscriptDesign& a,
                      const ManuscriptDesign& b) { return a.Style.BarLines == b.Style.BarLines; }},
    {kBarLineWidthKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         return a.Style.BarLineWidth == b.Style.BarLineWidth;
     }},
    {kBraceKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         return a.Style.BraceFirst == b.Style.BraceFirst && a.Style.BraceLast == b.Style.BraceLast;
     }},
    {kClefsKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         return FormatClefs(a.Style) == FormatClefs(b.Style);
     }},
    {kClefsOnKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         return a.Style.ClefsFirstOnly == b.Style.ClefsFirstOnly;
     }},
    {kStaffColourKey, [](const ManuscriptDesign& a,
                         const ManuscriptDesign& b) { return a.StaffColour == b.StaffColour; }},
    {kMarkColourKey, [](const ManuscriptDesign& a,
                        const ManuscriptDesign& b) { return a.MarkColour == b.MarkColour; }},
    {kTitleLineKey, [](const ManuscriptDesign& a,
                       const ManuscriptDesign& b) { return a.Text.TitleOn == b.Text.TitleOn; }},
    {kTitleTextKey, [](const ManuscriptDesign& a,
                       const ManuscriptDesign& b) { return a.Text.Title == b.Text.Title; }},
    {kNameDateKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         return a.Text.NameAndDate == b.Text.NameAndDate;
     }},
    {kLyricLinesKey, [](const ManuscriptDesign& a,
                        const ManuscriptDesign& b) { return a.Text.Lyrics == b.Text.Lyrics; }},
    {kLyricDistanceKey,
     [](const ManuscriptDesign& a, const ManuscriptDesign& b) {
         return a.Text.LyricDistance == b.Text.LyricDistance;
     }},
    {kFooterTextKey, [](const ManuscriptDesign& a,
                        const ManuscriptDesign& b) { return a.Text.Footer == b.Text.Footer; }},
    {kPageNumbersKey, [](const ManuscriptDesign& a,
                         const ManuscriptDesign& b) { return a.Text.Numbers == b.Text.Numbers; }},
};
// The style's keys follow the classic six in the table, the colours follow the style's, and the
// page texts' follow the colours.
constexpr std::size_t kFirstStyleKey = 6;
constexpr std::size_t kEndOfStyleKeys = 16;
static_assert(kKeyParts[kFirstStyleKey - 1].key == kAddStaffWidthKey &&
              kKeyParts[kFirstStyleKey].key == kSystemKey &&
              kKeyParts[kEndOfStyleKeys - 1].key == kClefsOnKey);
constexpr std::size_t kFirstPageTextKey = 18;
static_assert(kKeyParts[kFirstPageTextKey - 1].key == kMarkColourKey &&
              kKeyParts[kFirstPageTextKey].key == kTitleLineKey);

}  // namespace

std::string MarginsText(const ManuscriptDesign& design) {
    return UnsignedLongPatternText(design.MarginLeft) + ' ' +
           UnsignedLongPatternText(design.MarginRight) + ' ' +
           UnsignedLongPatternText(design.MarginTop) + ' ' +
           UnsignedLongPatternText(design.MarginBottom);
}

bool IsStyleKey(const std::string& key) {
    return std::any_of(std::begin(kKeyParts) + kFirstStyleKey,
                       std::begin(kKeyParts) + kEndOfStyleKeys,
                       [&key](const KeyPart& part) { return key == part.key; });
}

bool SameStoredPart(const std::string& key, const ManuscriptDesign& design,
                    const ManuscriptDesign& asRead) {
    const auto* part = std::find_if(std::begin(kKeyParts), std::end(kKeyParts),
                                    [&key](const KeyPart& entry) { return key == entry.key; });
    return part == std::end(kKeyParts) || part->same(design, asRead);
}
