// The default design spread over an A4 page by Fill page beside the space, as a user does it: the
// second stave's bottom line lies on the bottom margin, and the preview and the printed page both
// show it, with no question asked.
#include <QDialog>
#include <QTest>

#include "resources/ids.h"
#include "support/default_design_lines.h"
#include "support/dialog_input.h"
#include "support/main_window_fixture.h"
#include "support/pdf_lines.h"
#include "support/print_dialogs.h"

namespace {

class BottomLimitTest : public MainWindowTest {};

TEST_F(BottomLimitTest, FillPageBesideTheSpaceDrawsTheLineOnTheBottomMargin) {
    StartProgram(PaperSetup(kA4Paper));
    const bool closed = InDialog("design", CM_DESIGN, [](QDialog& dialog) {
        Click(dialog, 106);  // Fill page beside the space between staves
        Click(dialog, IDOK);
    });
    ASSERT_TRUE(closed);
    EXPECT_TRUE(Messages.calls.empty()) << "the design fits: nothing to ask";
    // 246.2 mm between the margins, less two staves of 8 mm: the second stave's top line lies
    // 238.2 mm below the first's, its bottom line on the bottom margin, 271.6 mm down.
    EXPECT_EQ(Client().GetDesign().BetweenStaves, 238200);
    EXPECT_EQ(FindRuledLines(Client().Widget()->grab().toImage()).size(), 10u);

    PrintDialogSeen seen;
    WhenPrintDialogShown(&seen);
    ChooseMenuItem(CM_PRINT);
    ASSERT_TRUE(seen.shown);
    const RenderedPage page = ReadPdfPage(JobFile(1));
    ASSERT_EQ(page.lines.size(), 10u);
    EXPECT_NEAR(page.lines[0].Centre(), 254, 1);
    EXPECT_NEAR(page.lines[9].Centre(), 2716, 1) << "in tenths of a millimetre from the top";
}

}  // namespace
