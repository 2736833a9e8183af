// Each queue's correction as one key: the scale across and down, then the shift across and down
// in millimetres, "0.970000 0.970000 1.500 -0.250", the decimal point always a point.
#include "settings/printer_correction_section.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "settings/own_entries.h"
#include "units/printer_calibration.h"

namespace {

constexpr char kCorrectionSection[] = "Printer Correction";
// Six decimals of a scale put a 300 mm page right to a thousandth of a millimetre; a shift is
// kept to the micrometre.
constexpr int kScaleDecimals = 6;
constexpr int kShiftDecimals = 3;
constexpr double kMicrometresPerMillimetre = 1000;

void AppendFixed(std::string& text, double value, int decimals) {
    char digits[32];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    if (!text.empty()) {
        text += ' ';
    }
    text.append(digits, written.ptr);
}

std::string CorrectionText(const PrinterCorrection& correction) {
    std::string text;
    AppendFixed(text, correction.scaleAcross, kScaleDecimals);
    AppendFixed(text, correction.scaleDown, kScaleDecimals);
    AppendFixed(text, correction.shiftAcross / kMicrometresPerMillimetre, kShiftDecimals);
    AppendFixed(text, correction.shiftDown / kMicrometresPerMillimetre, kShiftDecimals);
    return text;
}

// The next number of `text`, after the blanks before it; nothing when there is none.
std::optional<double> NextNumber(std::string_view& text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(read.ptr - text.data()));
    return value;
}

std::optional<PrinterCorrection> CorrectionOfText(std::string_view text) {
    const std::optional<double> scaleAcross = NextNumber(text);
    const std::optional<double> scaleDown = NextNumber(text);
    const std::optional<double> shiftAcross = NextNumber(text);
    const std::optional<double> shiftDown = NextNumber(text);
    if (!scaleAcross || !scaleDown || !shiftAcross || !shiftDown || !text.empty() ||
        std::abs(*shiftAcross) > 1e6 || std::abs(*shiftDown) > 1e6) {
        return std::nullopt;
    }
    const PrinterCorrection correction{
        *scaleAcross, *scaleDown,
        static_cast<std::int32_t>(std::lround(*shiftAcross * kMicrometresPerMillimetre)),
        static_cast<std::int32_t>(std::lround(*shiftDown * kMicrometresPerMillimetre))};
    if (!PlausiblePrinterCorrection(correction)) {
        return std::nullopt;
    }
    return correction;
}

}  // namespace

std::vector<QueueCorrection> PrinterCorrectionSection::Read() const {
    return OwnEntries<QueueCorrection>(
        Profile, kCorrectionSection,
        [](const std::string& queue, const std::string& value) -> std::optional<QueueCorrection> {
            const std::optional<PrinterCorrection> correction = CorrectionOfText(value);
            return correction ? std::optional(QueueCorrection{queue, *correction}) : std::nullopt;
        });
}

bool PrinterCorrectionSection::Write(const QueueCorrection& entry) const {
    return Profile.Write(kCorrectionSection, {{entry.queue, CorrectionText(entry.correction)}});
}

bool PrinterCorrectionSection::Remove(const std::string& queue) const {
    return Profile.Write(kCorrectionSection, {{queue, "", true}});
}
