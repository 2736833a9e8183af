// Papers for korvel-export from the same printer settings and paper table as the main window.
#include "export/export_paper.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdint>
#include <string_view>
#include <utility>

#include "export/export_text.h"
#include "layout/printer_paper.h"
#include "platform/core/lower_case.h"
#include "platform/core/number_at_start.h"
#include "platform/core/shown_text.h"
#include "platform/core/types.h"
#include "platform/cups/cups_client.h"
#include "platform/draw/device_pages.h"
#include "platform/draw/page_file.h"
#include "platform/draw/paper_names.h"
#include "platform/draw/printer_settings.h"
#include "units/distance_text.h"

namespace {

// What --paper takes, the device pages named from their table.
std::string Accepted() {
    std::string devices;
    for (const std::string& key : DevicePageKeys()) {
        devices += (devices.empty() ? "" : ", ") + key;
    }
    return ExportText(
        TRANSLATABLE("korvel-export",
                     "accepts a paper name (A4, Letter, Legal, A3, A5, B5, ...), a device's screen "
                     "(%1) or a width and height up to 5080 mm, such as \"210mm x 297mm\""),
        {devices});
}
constexpr char kNoUnit[] =
    TRANSLATABLE("korvel-export",
                 "a width and height need a unit, mm, cm, in or px (pixels of a PNG image), such "
                 "as \"210 x 297 mm\" or \"1404 x 1872 px\"");
constexpr char kPixelsNeedAnImage[] = TRANSLATABLE(
    "korvel-export",
    "a size in pixels (px) is a PNG image's: name the output .png or give --format png");

constexpr std::string_view kPixels = "px";
// No unit word but "px" holds an "x", and that one ends it, so the "x" after it parts the sides.
constexpr std::string_view kUnitWords[] = {UnitWord(kMillimetreUnit), UnitWord(kCentimetreUnit),
                                           UnitWord(kInchUnit), kPixels};
constexpr std::size_t kLongestPixelCount = 9;

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool Fits(const PaperSize& page) {
    return page.Width > 0 && page.Height > 0 && page.Width <= kLargestSheet &&
           page.Height <= kLargestSheet;
}

// One side of a size as written: its number, and its unit word (empty when it has none).
struct SideText {
    std::string number;
    std::string unit;
};

// "NUMBER [UNIT]" from `at` on, with the blanks around it. The number runs to a blank or a
// letter, and reading it is left to the reading of lengths.
SideText ReadSide(std::string_view text, std::size_t& at) {
    const auto skipBlanks = [&] {
        while (at < text.size() && text[at] == ' ') {
            ++at;
        }
    };
    SideText side;
    skipBlanks();
    while (at < text.size() && text[at] != ' ' && !(text[at] >= 'a' && text[at] <= 'z')) {
        side.number += text[at++];
    }
    skipBlanks();
    for (const std::string_view word : kUnitWords) {
        if (text.substr(at).starts_with(word)) {
            side.unit = std::string(word);
            at += word.size();
            break;
        }
    }
    skipBlanks();
    return side;
}

// The two sides of "WIDTH x HEIGHT" (in lower case), or nothing for text of another form.
std::optional<std::pair<SideText, SideText>> ReadSides(std::string_view text) {
    std::size_t at = 0;
    SideText width = ReadSide(text, at);
    if (at == text.size() || text[at] != 'x') {
        return std::nullopt;
    }
    ++at;
    SideText height = ReadSide(text, at);
    if (at != text.size() || width.number.empty() || height.number.empty()) {
        return std::nullopt;
    }
    return std::pair{width, height};
}

// The micrometres that the PNG writer turns back into `number` pixels: the nearest to them, off
// by less than half a pixel at any resolution up to 12700 dots per inch.
bool ReadPixels(const std::string& number, int dotsPerInch, Distance& length, std::string& why) {
    // Pixels are refused for a file that is no image before they are read.
    assert(dotsPerInch > 0 && "pixels read without the image's resolution");
    const NumberAtStart count = ReadNumberAtStart(number, {.signs = ""});
    if (count.digits == 0 || count.digits > kLongestPixelCount || count.end != number.size()) {
        return false;
    }
    const auto pixels = static_cast<std::int64_t>(count.magnitude);
    const std::int64_t micrometres = PixelsLength(pixels, dotsPerInch);
    if (micrometres > kLargestSheet) {
        why = ExportText(
            TRANSLATABLE("korvel-export",
                         "at %1 dots per inch a side has at most %2 pixels (5080 mm)"),
            {std::to_string(dotsPerInch), std::to_string(PngPixels(kLargestSheet, dotsPerInch))});
        return false;
    }
    length = static_cast<Distance>(micrometres);
    assert(PngPixels(length, dotsPerInch) == pixels);
    return true;
}

bool ReadSideLength(const SideText& side, UnitCode unit, int dotsPerInch, Distance& length,
                    std::string& why) {
    if (side.unit == kPixels) {
        return ReadPixels(side.number, dotsPerInch, length, why);
    }
    return ParseDistance(length, side.unit.empty() ? side.number : side.number + " " + side.unit,
                         unit);
}

}  // namespace

std::optional<PaperSize> PaperFromText(const std::string& text, std::optional<UnitCode> givenUnit,
                                       int dotsPerInch, std::string& why) {
    if (const DevicePage* device = FindDevicePage(Trimmed(text))) {
        return DevicePaperSize(*device);
    }
    if (const std::optional<DevMode> standard = StandardPaperSetup(Trimmed(text))) {
        return PrinterPaperSize(*standard);
    }
    why = Accepted();
    const std::string lower = LowerCase(text);
    std::optional<std::pair<SideText, SideText>> sides = ReadSides(lower);
    if (!sides) {
        return std::nullopt;
    }
    auto& [width, height] = *sides;
    // "8.5 x 11 in", as it is said: the one unit given is both numbers'.
    if (width.unit.empty()) {
        width.unit = height.unit;
    } else if (height.unit.empty()) {
        height.unit = width.unit;
    }
    if (width.unit.empty() && !givenUnit) {
        why = kNoUnit;
        return std::nullopt;
    }
    if ((width.unit == kPixels || height.unit == kPixels) && dotsPerInch == 0) {
        why = kPixelsNeedAnImage;
        return std::nullopt;
    }
    PaperSize page;
    const UnitCode unit = givenUnit.value_or(kMillimetreUnit);
    if (!ReadSideLength(width, unit, dotsPerInch, page.Width, why) ||
        !ReadSideLength(height, unit, dotsPerInch, page.Height, why) || !Fits(page)) {
        return std::nullopt;
    }
    return page;
}

PaperSize DevicePaperSize(const DevicePage& device) {
    return {DevicePageWidth(device), DevicePageHeight(device)};
}

int DeviceResolution(const std::optional<std::string>& paper, int otherwise) {
    const DevicePage* device = paper ? FindDevicePage(Trimmed(*paper)) : nullptr;
    return device ? device->pixelsPerInch : otherwise;
}

PaperSize DefaultPrinterPaper(std::vector<std::string>& notes) {
    // Only the default queue's paper is asked for, within the print server's bound: making a
    // printer would load the print system's description of it.
    CupsSession cups;
    const std::optional<CupsQueueDefaults> queue = cups.DefaultQueue();
    DevMode settings = LocaleDefaultSetup();
    if (queue && queue->paperWidth > 0 && queue->paperLength > 0) {
        // The queue gives hundredths of a millimetre; the printer's settings carry tenths, as the
        // desktop program reads them.
        settings.dmFields = DM_ORIENTATION | DM_PAPERLENGTH | DM_PAPERWIDTH;
        settings.dmPaperWidth = static_cast<std::int16_t>((queue->paperWidth + 5) / 10);
        settings.dmPaperLength = static_cast<std::int16_t>((queue->paperLength + 5) / 10);
        settings.dmOrientation = queue->landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    } else {
        if (cups.NoAnswer()) {
            notes.push_back(ExportText(
                TRANSLATABLE("korvel-export",
                             "the print server did not answer; the page is %1, the system's paper"),
                {LocaleDefaultPaperName()}));
        }
        if (const std::optional<UnknownSystemPaper> unknown = FindUnknownSystemPaper()) {
            notes.push_back(ExportText(
                TRANSLATABLE("korvel-export",
                             "the system's paper \"%1\" (%2) names no paper: the page is %3"),
                {EscapeControlBytes(unknown->name), EscapeControlBytes(unknown->source),
                 LocaleDefaultPaperName()}));
        }
    }
    PaperSize page = PrinterPaperSize(settings).value_or(PaperSize{});
    TurnForOrientation(page, settings);
    return page;
}

void TurnToLandscape(PaperSize& page) {
    if (page.Height > page.Width) {
        std::swap(page.Width, page.Height);
    }
}
