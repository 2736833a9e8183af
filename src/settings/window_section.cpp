// The keys of the window's section, in the order they are written.
#include "settings/window_section.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/lower_case.h"
#include "settings/number_codec.h"

namespace {

constexpr char kWindowSection[] = "Window";
constexpr char kPaperWidthKey[] = "PaperWidth";
constexpr char kPaperHeightKey[] = "PaperHeight";
constexpr char kLeftKey[] = "Left";
constexpr char kTopKey[] = "Top";
constexpr char kWidthKey[] = "Width";
constexpr char kHeightKey[] = "Height";
constexpr char kMaximizedKey[] = "Maximized";
// Beyond these no screen reaches; within them the arithmetic of the screen check stays exact.
constexpr std::int32_t kFarthestCorner = 1000000;
constexpr std::int32_t kLargestSide = 65535;
constexpr char kViewKey[] = "View";
constexpr char kTrueSizeView[] = "TrueSize";
constexpr char kWholePageView[] = "WholePage";
// Ample for either view's name; a longer text names neither.
constexpr int kViewTextSize = 80;

}  // namespace

WindowSection::WindowSection(const LayeredProfile& profile) : Section(profile, kWindowSection) {}

std::optional<PaperSize> WindowSection::ReadShownPaper() const {
    PaperSize paper;
    Section.ReadLong(kPaperWidthKey, &paper.Width, 0);
    Section.ReadLong(kPaperHeightKey, &paper.Height, 0);
    if (paper.Width <= 0 || paper.Height <= 0) {
        return std::nullopt;
    }
    return paper;
}

std::optional<WindowPlacement> WindowSection::ReadPlacement() const {
    constexpr std::int32_t kMissing = std::numeric_limits<std::int32_t>::min();
    std::int32_t left = kMissing;
    std::int32_t top = kMissing;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int16_t maximized = 0;
    Section.ReadLong(kLeftKey, &left, kMissing);
    Section.ReadLong(kTopKey, &top, kMissing);
    Section.ReadLong(kWidthKey, &width, 0);
    Section.ReadLong(kHeightKey, &height, 0);
    Section.ReadInt(kMaximizedKey, &maximized, 0);
    const auto near = [](std::int32_t corner) {
        return corner >= -kFarthestCorner && corner <= kFarthestCorner;
    };
    if (!near(left) || !near(top) || width < 1 || width > kLargestSide || height < 1 ||
        height > kLargestSide) {
        return std::nullopt;
    }
    return WindowPlacement{maximized != 0 ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL,
                           {left, top, left + width, top + height}};
}

bool WindowSection::WriteState(const std::optional<PaperSize>& paper,
                               const std::optional<WindowPlacement>& placement) const {
    std::vector<ProfileEntry> entries;
    if (placement) {
        const TRect& rect = placement->rcNormalPosition;
        entries.push_back({kLeftKey, LongText(rect.left)});
        entries.push_back({kTopKey, LongText(rect.top)});
        entries.push_back({kWidthKey, LongText(rect.right - rect.left)});
        entries.push_back({kHeightKey, LongText(rect.bottom - rect.top)});
        entries.push_back({kMaximizedKey, IntText(placement->showCmd == SW_SHOWMAXIMIZED ? 1 : 0)});
    }
    if (paper) {
        entries.push_back({kPaperWidthKey, LongText(paper->Width)});
        entries.push_back({kPaperHeightKey, LongText(paper->Height)});
    }
    return entries.empty() || Section.Write(entries);
}

// Views are named in any case, folding ASCII letters only.
PageView WindowSection::ReadPageView() const {
    std::string text;
    Section.ReadString(kViewKey, text, kViewTextSize, kTrueSizeView);
    return LowerCase(text) == LowerCase(kWholePageView) ? PageView::WholePage : PageView::TrueSize;
}

bool WindowSection::WritePageView(PageView view) const {
    return Section.WriteString(kViewKey,
                               view == PageView::WholePage ? kWholePageView : kTrueSizeView);
}
