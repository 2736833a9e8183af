// What the PNG module offers: drawing and encoding a recorded page as a PNG image, the only page
// file that needs the window toolkit's painter, so that a program loads the toolkit only when it
// writes one.
#pragma once

#include <optional>
#include <string>

#include "page_drawing_p.h"

// The module's one entry point, `KorvelPngModule`, gives this table. The module is built with
// the programs that load it, so the interface needs no versions beyond `interfaceVersion`.
struct PngModuleTable {
    int interfaceVersion;
    // WritePngImage (png_stream_p.h).
    std::optional<std::string> (*writeImage)(const PageSheet& sheet, const PageDrawing& drawing,
                                             int dotsPerInch, std::string& out);
};

inline constexpr int kPngModuleInterface = 1;
inline constexpr char kPngModuleEntry[] = "KorvelPngModule";

// Appends the PNG of `drawing` on `sheet` at `dotsPerInch` to `out`, through the module loaded
// at the first call; why it could not, if not, the module's absence included.
std::optional<std::string> WritePngThroughModule(const PageSheet& sheet, const PageDrawing& drawing,
                                                 int dotsPerInch, std::string& out);
