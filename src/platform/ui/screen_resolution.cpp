// The screen's true resolution from its reported size, and the calibrations that correct it.
#include "screen_resolution.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "platform/core/lower_case.h"
#include "qt_handles_p.h"

namespace {

constexpr double kMmPerInch = 25.4;
// Device pixels per inch beyond these belong to no screen: a size of 0 or 1 mm, an aspect ratio
// sent as the size, or a picture of 1080 lines more than two metres wide.
constexpr double kLeastPlausibleDpi = 25;
constexpr double kMostPlausibleDpi = 1000;
// Pixels are all but square on every screen; a report whose axes differ more is false.
constexpr double kMostPixelAspect = 2;
// The physical size comes in whole millimetres, and at a fractional pixel ratio the logical
// size in whole pixels: each may be half a unit off.
constexpr double kMmRounding = 0.5;
constexpr double kPixelRounding = 0.5;

struct Axis {
    double pixels;  // logical
    double mm;
};

double Density(Axis axis) {
    return axis.pixels * kMmPerInch / axis.mm;
}

bool Plausible(Axis axis, double devicePixelRatio) {
    if (axis.pixels <= 0 || axis.mm <= 0) {
        return false;
    }
    const double deviceDensity = Density(axis) * devicePixelRatio;
    return deviceDensity >= kLeastPlausibleDpi && deviceDensity <= kMostPlausibleDpi;
}

// The densities the axis can truly have, given the rounding of its report.
struct DensityRange {
    double least;
    double most;
};

DensityRange RangeOf(Axis axis, double pixelRounding) {
    return {(axis.pixels - pixelRounding) * kMmPerInch / (axis.mm + kMmRounding),
            (axis.pixels + pixelRounding) * kMmPerInch / std::max(axis.mm - kMmRounding, 1.0)};
}

// Calibrations by screen key, in lower case, as the settings file's keys compare.
std::map<std::string, double>& Corrections() {
    static std::map<std::string, double> corrections;
    return corrections;
}

ScreenReport ReportOf(const QScreen& screen) {
    return {.logicalWidth = static_cast<double>(screen.geometry().width()),
            .logicalHeight = static_cast<double>(screen.geometry().height()),
            .widthMm = screen.physicalSize().width(),
            .heightMm = screen.physicalSize().height(),
            .devicePixelRatio = screen.devicePixelRatio(),
            .logicalDpiX = screen.logicalDotsPerInchX(),
            .logicalDpiY = screen.logicalDotsPerInchY()};
}

// A name that would end the key or begin a comment or section in the settings file has those
// characters replaced.
std::string KeyOfScreen(const QScreen& screen) {
    std::string name = screen.name().toStdString();
    std::replace_if(
        name.begin(), name.end(),
        [](unsigned char c) { return c < ' ' || c == '=' || c == ';' || c == '[' || c == ']'; },
        '_');
    const double ratio = screen.devicePixelRatio();
    const std::string size = std::to_string(std::lround(screen.geometry().width() * ratio)) + "x" +
                             std::to_string(std::lround(screen.geometry().height() * ratio));
    return name.empty() ? size : name + " " + size;
}

ScreenResolution CorrectedResolution(const QScreen& screen) {
    const ScreenResolution reported = ResolutionOfScreen(ReportOf(screen));
    const double correction = ScreenCorrection(KeyOfScreen(screen));
    return {reported.x * correction, reported.y * correction};
}

}  // namespace

ScreenResolution ResolutionOfScreen(const ScreenReport& report) {
    const Axis across{report.logicalWidth, report.widthMm};
    const Axis down{report.logicalHeight, report.heightMm};
    const double ratio = report.devicePixelRatio > 0 ? report.devicePixelRatio : 1.0;
    if (!Plausible(across, ratio) || !Plausible(down, ratio)) {
        return {report.logicalDpiX, report.logicalDpiY};
    }
    const double x = Density(across);
    const double y = Density(down);
    if (std::max(x, y) > kMostPixelAspect * std::min(x, y)) {
        return {report.logicalDpiX, report.logicalDpiY};
    }
    const double pixelRounding = ratio == std::floor(ratio) ? 0.0 : kPixelRounding;
    const DensityRange rangeX = RangeOf(across, pixelRounding);
    const DensityRange rangeY = RangeOf(down, pixelRounding);
    if (rangeX.least <= rangeY.most && rangeY.least <= rangeX.most) {
        const double shared = across.mm >= down.mm ? x : y;
        return {shared, shared};
    }
    return {x, y};
}

ScreenResolution ScreenDpi(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    return screen != nullptr ? CorrectedResolution(*screen) : ScreenResolution{};
}

std::string ScreenKeyOf(HWND window) {
    const QWidget* widget = WidgetFromHandle(window);
    const QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
    return screen != nullptr ? KeyOfScreen(*screen) : std::string();
}

ScreenResolution ScreenResolutionOf(HWND window) {
    const QWidget* widget = WidgetFromHandle(window);
    return widget != nullptr ? ScreenDpi(*widget) : ScreenResolution{};
}

void SetScreenCorrection(const std::string& screenKey, double factor) {
    if (factor == 1.0) {
        Corrections().erase(LowerCase(screenKey));
    } else {
        Corrections()[LowerCase(screenKey)] = factor;
    }
}

void ForgetScreenCorrections() {
    Corrections().clear();
}

double ScreenCorrection(const std::string& screenKey) {
    const auto found = Corrections().find(LowerCase(screenKey));
    return found == Corrections().end() ? 1.0 : found->second;
}
