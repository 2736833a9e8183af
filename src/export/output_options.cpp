// --format, --pages and --dpi, read against the output's name before any design is read.
#include "export/output_options.h"

#include <optional>

#include "export/export_paper.h"
#include "export/export_text.h"
#include "platform/core/lower_case.h"
#include "platform/core/number_at_start.h"

namespace {

constexpr int kMostPages = 1000;
constexpr int kFewestDots = 50;
constexpr int kMostDots = 1200;
constexpr int kDefaultDots = 300;

std::optional<PageFileFormat> FormatNamed(const std::string& name) {
    const std::string lower = LowerCase(name);
    if (lower == "pdf") {
        return PageFileFormat::Pdf;
    }
    if (lower == "svg") {
        return PageFileFormat::Svg;
    }
    if (lower == "png") {
        return PageFileFormat::Png;
    }
    return std::nullopt;
}

std::string Extension(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return {};
    }
    return path.substr(dot + 1);
}

// A whole number from `lowest` to `highest`: digits only, at most nine of them.
std::optional<int> WholeNumber(const std::string& text, int lowest, int highest) {
    const NumberAtStart number = ReadNumberAtStart(text, {.signs = ""});
    if (number.digits == 0 || number.digits > 9 || number.end != text.size() ||
        number.Value() < lowest || number.Value() > highest) {
        return std::nullopt;
    }
    return static_cast<int>(number.magnitude);
}

bool ReadFormat(const ExportArguments& line, PageFileSetup& setup, std::string& error) {
    // Standard output has no name to tell the kind of file by.
    const std::optional<PageFileFormat> byName =
        FormatNamed(line.output == "-" ? std::string() : Extension(line.output));
    if (line.format) {
        const std::optional<PageFileFormat> asked = FormatNamed(*line.format);
        if (!asked) {
            error = ExportText(
                TRANSLATABLE("korvel-export", "--format \"%1\": accepts pdf, svg or png"),
                {*line.format});
            return false;
        }
        if (byName.has_value() && byName != asked) {
            error = ExportText(
                TRANSLATABLE("korvel-export", "--format %1 does not match the output \"%2\""),
                {LowerCase(*line.format), line.output});
            return false;
        }
        setup.format = *asked;
    } else if (byName) {
        setup.format = *byName;
    } else {
        error = line.output == "-"
                    ? ExportText(TRANSLATABLE(
                          "korvel-export",
                          "writing to standard output (-) needs --format pdf, svg or png"))
                    : ExportText(TRANSLATABLE("korvel-export",
                                              "cannot tell the kind of file from \"%1\": name it "
                                              ".pdf, .svg or .png, or give --format"),
                                 {line.output});
        return false;
    }
    return true;
}

bool ReadPages(const ExportArguments& line, PageFileSetup& setup, std::string& error) {
    if (!line.pages) {
        return true;
    }
    const std::optional<int> pages = WholeNumber(*line.pages, 1, kMostPages);
    if (!pages) {
        error = ExportText(
            TRANSLATABLE("korvel-export", "--pages \"%1\": accepts a whole number from 1 to %2"),
            {*line.pages, std::to_string(kMostPages)});
        return false;
    }
    if (*pages > 1 && setup.format != PageFileFormat::Pdf) {
        error = ExportText(
            TRANSLATABLE("korvel-export", "--pages %1: only a PDF has more than one page"),
            {*line.pages});
        return false;
    }
    setup.pages = *pages;
    return true;
}

bool ReadDots(const ExportArguments& line, PageFileSetup& setup, std::string& error) {
    // A device's screen comes at the device's own resolution unless --dpi says otherwise.
    setup.dotsPerInch = DeviceResolution(line.paper, kDefaultDots);
    if (!line.dpi) {
        return true;
    }
    const std::optional<int> dots = WholeNumber(*line.dpi, kFewestDots, kMostDots);
    if (!dots) {
        error = ExportText(
            TRANSLATABLE("korvel-export", "--dpi \"%1\": accepts a whole number from %2 to %3"),
            {*line.dpi, std::to_string(kFewestDots), std::to_string(kMostDots)});
        return false;
    }
    if (setup.format != PageFileFormat::Png) {
        error =
            ExportText(TRANSLATABLE("korvel-export", "--dpi %1: only a PNG image has a resolution"),
                       {*line.dpi});
        return false;
    }
    setup.dotsPerInch = *dots;
    return true;
}

}  // namespace

// The pages and the resolution are refused by the kind of file, so that is read first.
bool ReadOutputOptions(const ExportArguments& line, PageFileSetup& setup, std::string& error) {
    return ReadFormat(line, setup, error) && ReadPages(line, setup, error) &&
           ReadDots(line, setup, error);
}
