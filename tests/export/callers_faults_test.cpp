// korvel-export's pieces stop a caller's fault (a name its command line never hands on, pixels
// read without a resolution) instead of carrying on with a design or a sheet that nobody asked
// for. What a user types is refused with a message elsewhere; these are the program's own faults.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "export/design_options.h"
#include "export/export_paper.h"

namespace {

#ifndef NDEBUG
TEST(ExportCallersFaultsDeathTest, EachIsStoppedBeforeItReachesTheDesignOrTheSheet) {
    const struct {
        const char* fault;
        std::function<void()> call;
        const char* message;
    } rows[] = {
        // Without the stop, a design option left out of ApplyDesignEdits would be dropped
        // silently and the stored value drawn.
        {"a design option applied nowhere",
         [] {
             ManuscriptDesign design;
             std::string error;
             ApplyDesignEdits({{"--line-spacing", "2mm"}}, kMillimetreUnit, design, error);
         },
         "applied nowhere"},
        // Without the stop, any other name would run the staves' Fill page.
        {"a fill of another name",
         [] {
             ManuscriptDesign design;
             std::vector<std::string> notes;
             std::string error;
             ApplyFills({"--fill-margins"}, PaperSize{210000, 297000}, kMillimetreUnit, design,
                        notes, error);
         },
         "another name"},
        // Without the stop, pixels at a resolution of no sign would give a side of no sign.
        {"pixels without the image's resolution",
         [] {
             std::string why;
             PaperFromText("1404 x 1872 px", std::nullopt, -300, why);
         },
         "resolution"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fault);
        EXPECT_DEATH(row.call(), row.message);
    }
}
#endif

}  // namespace
