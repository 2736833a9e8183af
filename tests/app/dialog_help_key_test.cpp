// F1 in a dialog: the dialog's own topic, as its Help button opens it; nothing in a dialog
// without Help, and never the main window's contents behind it.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <functional>

#include "resources/ids.h"
#include "support/main_window_fixture.h"

namespace {

struct HelpKeyCase {
    const char* name;
    unsigned command;     // the menu item that opens the dialog; 0: it is asked at start-up
    const char* keyword;  // of the dialog's topic; null for a dialog without Help
};

// A paper the printer names by a code the paper table lacks: its size is asked at start-up.
DevMode UnknownPaper() {
    DevMode mode;
    mode.dmFields = DM_PAPERSIZE;
    mode.dmPaperSize = 24;
    return mode;
}

TEST_F(MainWindowTest, F1InADialogOpensItsTopic) {
    const HelpKeyCase rows[] = {
        {"Manuscript Design", CM_DESIGN, "manuscript design dialog"},
        {"Staff Style", CM_STAFFSTYLE, "staff style"},
        {"Unknown Paper Size", 0, "unknown paper size"},
        {"Default Units", CM_UNITS, nullptr},
        {"Page Text", CM_PAGETEXT, "page text"},
    };
    for (const HelpKeyCase& row : rows) {
        SCOPED_TRACE(row.name);
        Help.calls.clear();
        std::size_t callsAfterF1 = 0;
        bool openAfterF1 = false;
        const auto pressF1 = [&](QDialog& dialog) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            callsAfterF1 = Help.calls.size();
            if (callsAfterF1 == 1) {
                EXPECT_EQ(Help.calls[0].command, HELP_KEY);
                EXPECT_EQ(Help.calls[0].keyword, row.keyword != nullptr ? row.keyword : "");
                EXPECT_EQ(Help.calls[0].window,
                          reinterpret_cast<HWND>(static_cast<QWidget*>(&dialog)));
            }
            openAfterF1 = dialog.isVisible();
        };
        if (row.command == 0) {
            InDialog(row.name, 0, pressF1, [this] { StartProgram(UnknownPaper()); });
        } else {
            StartProgram(PaperSetup(kA4Paper));
            InDialog(row.name, row.command, pressF1);
        }
        EXPECT_EQ(callsAfterF1, row.keyword != nullptr ? 1u : 0u);
        EXPECT_TRUE(openAfterF1) << "F1 leaves the dialog open";
        App.reset();
    }
}

}  // namespace
