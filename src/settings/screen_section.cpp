// Each screen's calibration as a key of its own, its factor in a fixed decimal text.
#include "settings/screen_section.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "settings/own_entries.h"
#include "units/screen_calibration.h"

namespace {

constexpr char kScreenSection[] = "Screen";
// A calibration's factor: six decimals put a 100 mm line right to a ten-thousandth of a millimetre.
constexpr int kCorrectionDecimals = 6;

// The decimal point is always a point, whatever the locale.
std::string CorrectionText(double factor) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, factor, std::chars_format::fixed,
                                       kCorrectionDecimals);
    return std::string(text, written.ptr);
}

std::optional<double> CorrectionOfText(std::string_view text) {
    double factor = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), factor);
    if (read.ec != std::errc() || read.ptr != text.data() + text.size() ||
        !PlausibleCorrection(factor)) {
        return std::nullopt;
    }
    return factor;
}

}  // namespace

std::vector<ScreenCalibration> ScreenSection::Read() const {
    return OwnEntries<ScreenCalibration>(
        Profile, kScreenSection,
        [](const std::string& screen,
           const std::string& value) -> std::optional<ScreenCalibration> {
            const std::optional<double> factor = CorrectionOfText(value);
            return factor ? std::optional(ScreenCalibration{screen, *factor}) : std::nullopt;
        });
}

bool ScreenSection::Write(const ScreenCalibration& calibration) const {
    return Profile.Write(kScreenSection,
                         {{calibration.screen, CorrectionText(calibration.factor)}});
}

bool ScreenSection::Remove(const std::string& screen) const {
    return Profile.Write(kScreenSection, {{screen, "", true}});
}
