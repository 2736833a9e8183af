// Any settings file, read as a design and ruled on a page: no crash or hang, every line within
// 0.005 mm of its exact place (or held at the edge of the 32-bit range when it lies beyond), and
// the fit check true exactly when the margins leave room between them and the last stave's
// bottom line is drawn, which it is on the limit too; a styled design that fits drawn whole.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "layout/stave_geometry.h"
#include "settings/settings_file.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The program folder, where the settings file beside the program is the one read; removed
// when the run ends. Its name is a plain array, so it outlives every destructor run at exit.
char FolderName[] = "/tmp/korvel-design-fuzz-XXXXXX";
char FileName[sizeof FolderName + 16] = "";

const char* SettingsFolder() {
    if (FileName[0] == '\0') {
        Check(mkdtemp(FolderName) != nullptr);
        std::snprintf(FileName, sizeof FileName, "%s/korvel.ini", FolderName);
        std::atexit([] {
            std::remove(FileName);
            rmdir(FolderName);
        });
    }
    return FolderName;
}

// A drawn position `origin` + `sign` x `micrometres` / 10: within 5 micrometres of it, or at the
// edge of the 32-bit range when it lies beyond.
bool Placed(std::int32_t drawn, std::int64_t origin, std::int64_t micrometres, int sign) {
    constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
    const std::int64_t exactTimesTen = origin * 10 + sign * micrometres;
    if (exactTimesTen < kLow * 10 - 5) {
        return drawn == kLow;
    }
    if (exactTimesTen > kHigh * 10 + 5) {
        return drawn == kHigh;
    }
    const std::int64_t off = std::int64_t{drawn} * 10 - exactTimesTen;
    return off >= -5 && off <= 5;
}

void CheckPage(const ManuscriptDesign& design, const PaperSize& page, TPoint origin) {
    const std::vector<StaveLine> lines = StaveLines(design, page, origin);
    const std::int64_t ox = static_cast<std::int16_t>(origin.x);
    const std::int64_t oy = static_cast<std::int16_t>(origin.y);
    const std::int64_t between = design.BetweenLines;
    const std::int64_t pitch =
        std::int64_t{design.BetweenStaves} + (design.AddStaffWidth == 1 ? 4 * between : 0);
    const std::int64_t limit = std::int64_t{page.Height} - design.MarginBottom;

    std::size_t next = 0;
    bool lowestDrawn = false;
    for (std::int64_t stave = 0; stave < design.NumberStaves; ++stave) {
        for (std::int64_t line = 0; line < 5; ++line) {
            const std::int64_t down = design.MarginTop + stave * pitch + line * between;
            const bool drawn = down <= limit;
            if (drawn) {
                Check(next < lines.size());
                Check(Placed(lines[next].y, oy, down, -1));
                Check(Placed(lines[next].xStart, ox, design.MarginLeft, 1));
                Check(
                    Placed(lines[next].xEnd, ox, std::int64_t{page.Width} - design.MarginRight, 1));
                ++next;
            }
            lowestDrawn = drawn;
        }
    }
    Check(next == lines.size());
    const bool marginsMeet = std::int64_t{design.MarginLeft} + design.MarginRight >= page.Width ||
                             std::int64_t{design.MarginTop} + design.MarginBottom >= page.Height;
    Check((CheckPageFit(page, design) == PageFit::MarginsMeet) == marginsMeet);
    if (design.NumberStaves >= 1) {
        const std::int64_t lowest =
            design.MarginTop + (design.NumberStaves - 1) * pitch + 4 * between;
        Check(StavesFitPage(page, design) == (!marginsMeet && lowestDrawn));
        Check(lowestDrawn == (lowest <= limit));
    }
}

// A styled design: every line drawn lies at or above the bottom limit, and a design that fits
// draws every line of every system.
void CheckStyledPage(const ManuscriptDesign& design, const PaperSize& page) {
    const std::vector<StaveLine> lines = StaveLines(design, page, {0, 0});
    const std::int64_t limit = std::int64_t{page.Height} - design.MarginBottom;
    for (const StaveLine& line : lines) {
        Check(-std::int64_t{line.y} * 10 <= limit + 5 ||
              line.y == std::numeric_limits<std::int32_t>::min());
    }
    if (StavesFitPage(page, design) && design.NumberStaves > 0) {
        std::int64_t perSystem = 0;
        for (int stave = 0; stave < design.Style.StaveCount; ++stave) {
            perSystem += design.Style.Staves[stave].Lines;
        }
        Check(static_cast<std::int64_t>(lines.size()) == design.NumberStaves * perSystem);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string folder = SettingsFolder();
    if (std::FILE* out = std::fopen(FileName, "wb")) {
        std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
    ManuscriptDesign design;
    SettingsFile(folder, "korvel.ini").ReadDesign(design);
    if (design.Style != StaffStyle{}) {
        CheckStyledPage(design, {210000, 297000});
        return 0;
    }
    CheckPage(design, {210000, 297000}, {0, 0});
    CheckPage(design, {279400, 215900}, {-32768, 32767});
    return 0;
}
