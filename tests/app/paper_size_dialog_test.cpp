// The Unknown Paper Size dialog as the page size asks it: at start-up before the window is seen,
// and after Print Setup before the fit check; typed sizes in each unit, refusals, Cancel, help.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "resources/ids.h"
#include "support/dialog_input.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"
#include "support/no_print_server.h"
#include "support/print_dialogs.h"

namespace {

constexpr std::int16_t kUnknownPaper = 24;
const std::string kDistanceMessage =
    "Please enter the distance in the format \" 12.345 xx\" where xx is \"in\", \"cm\" or \"mm\".";

DevMode UnknownPaper(std::int16_t orientation = DMORIENT_PORTRAIT) {
    DevMode mode;
    mode.dmFields = DM_PAPERSIZE | DM_ORIENTATION;
    mode.dmPaperSize = kUnknownPaper;
    mode.dmOrientation = orientation;
    return mode;
}

QLineEdit* Field(QWidget& dialog, int id) {
    return EditControl(dialog, id);
}

// Both sizes typed, then OK.
std::function<void(QDialog&)> TypeSize(const QString& width, const QString& height) {
    return [width, height](QDialog& dialog) {
        Retype(dialog, 101, width);
        Retype(dialog, 102, height);
        Click(dialog, IDOK);
    };
}

void PressCancel(QDialog& dialog) {
    Click(dialog, IDCANCEL);
}

PaperSize LocalePaper(bool landscape) {
    const DevMode locale = LocaleDefaultSetup();
    const PaperSize portrait{locale.dmPaperWidth * 100, locale.dmPaperLength * 100};
    return landscape ? PaperSize{portrait.Height, portrait.Width} : portrait;
}

class PaperSizeTest : public MainWindowTest {
  protected:
    // Acts in the next Unknown Paper Size dialog; one still open afterwards is cancelled.
    void WhenAsked(std::function<void(QDialog&)> steps) {
        WhenModalShown([this, steps = std::move(steps)](QWidget* shown) {
            auto* dialog = qobject_cast<QDialog*>(shown);
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(WaitUntilReady(*dialog));
            ++Asked;
            EXPECT_EQ(dialog->windowTitle(), "Unknown Paper Size");
            steps(*dialog);
            Settle();
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
    }

    // Print Setup left with Cancel: the page size is worked out again from the held settings,
    // which ask for the paper's size with `steps`.
    void PrintSetup(std::function<void(QDialog&)> steps) {
        SetupDialogSeen seen;
        WhenPrintSetupShown(&seen, SetupCancel());
        WhenAsked(std::move(steps));
        ChooseMenuItem(CM_PRINTSETUP);
        EXPECT_TRUE(seen.shown);
    }

    int Asked = 0;
    HelpRecorder Help;
};

TEST_F(PaperSizeTest, AskedAtStartUpBeforeTheWindowIsSeen) {
    bool windowSeen = true;
    QStringList texts;
    bool iconShown = false;
    WhenAsked([&](QDialog& dialog) {
        windowSeen = false;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            windowSeen = windowSeen || (qobject_cast<QMainWindow*>(window) && window->isVisible());
        }
        texts << Field(dialog, 101)->text() << Field(dialog, 102)->text();
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            iconShown = iconShown || !label->pixmap().isNull();
            texts << label->text();
        }
        EXPECT_EQ(QApplication::focusWidget(), Field(dialog, 101));
        TypeSize("200", "300")(dialog);
    });
    StartProgram(UnknownPaper(), "Units=1\n");
    EXPECT_EQ(Asked, 1);
    EXPECT_FALSE(windowSeen);
    EXPECT_TRUE(iconShown);
    for (const char* text : {"Please enter the paper size here.", "Page &width", "Page &height"}) {
        EXPECT_TRUE(texts.contains(text)) << text;
    }
    EXPECT_EQ(texts.count("0 mm"), 2) << "the fields start as \"0 mm\" whatever the unit";
    EXPECT_EQ(Client().GetPageSize(), PaperSize({2000000, 3000000}));
}

TEST_F(PaperSizeTest, TypedSizeIsReadInTheDefaultUnitAndTurnedForLandscape) {
    const struct {
        UnitCode unit;
        std::int16_t orientation;
        const char* width;
        const char* height;
        PaperSize expected;
    } rows[] = {
        {0, DMORIENT_PORTRAIT, "210", "8.5 in", {210000, 215900}},
        {1, DMORIENT_PORTRAIT, "210", "8.5 in", {2100000, 215900}},
        {2, DMORIENT_PORTRAIT, "210", "8.5 in", {5334000, 215900}},
        {0, DMORIENT_LANDSCAPE, "210", "297", {297000, 210000}},
        {0, DMORIENT_PORTRAIT, "0 mm", "0 mm", {0, 0}},
        {0, DMORIENT_PORTRAIT, "210,5", "29,7 cm", {210500, 297000}},  // decimal commas
        {2, DMORIENT_PORTRAIT, "8,5", ",5 in", {215900, 12700}},
    };
    for (const auto& row : rows) {
        App.reset();
        WhenAsked(TypeSize(row.width, row.height));
        StartProgram(UnknownPaper(row.orientation), "Units=" + std::to_string(row.unit) + "\n");
        EXPECT_EQ(Client().GetPageSize(), row.expected) << row.unit << " " << row.width;
    }
    EXPECT_TRUE(Messages.calls.empty());
}

TEST_F(PaperSizeTest, InvalidFieldIsReportedAndNothingWritten) {
    WhenAsked([](QDialog& dialog) {
        Retype(dialog, 102, "297");
        Retype(dialog, 101, "abc");
        Click(dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Field(dialog, 101));
        Click(dialog, IDCANCEL);
    });
    StartProgram(UnknownPaper());
    ASSERT_EQ(Messages.calls.size(), 1u);
    EXPECT_EQ(Messages.calls[0].text, kDistanceMessage);
    EXPECT_EQ(Messages.calls[0].caption, "Korvel");
    EXPECT_EQ(Client().GetPageSize(), LocalePaper(false));
}

// Cancel keeps the size in force, turned as it already is; with none in force at start-up, the
// locale's paper.
TEST_F(PaperSizeTest, CancelKeepsThePageInForce) {
    for (const bool landscape : {false, true}) {
        const std::int16_t orientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
        App.reset();
        WhenAsked(PressCancel);
        StartProgram(UnknownPaper(orientation));
        EXPECT_EQ(Client().GetPageSize(), LocalePaper(landscape)) << landscape;

        App.reset();
        StartProgram(PaperSetup(9, orientation));
        const PaperSize inForce = Client().GetPageSize();
        Printer().ChangeSettings(UnknownPaper(orientation));
        PrintSetup(PressCancel);
        EXPECT_EQ(Client().GetPageSize(), inForce) << landscape;
        PrintSetup(PressCancel);
        EXPECT_EQ(Client().GetPageSize(), inForce) << "never turned a second time";
    }
    EXPECT_EQ(Asked, 6);
}

// Print Setup turning the page to an unknown paper, the size dialog cancelled: the page in force
// turns with it, and the fit check sees the turned page.
TEST_F(PaperSizeTest, CancelTurnsThePageInForceToTheOrientationChosen) {
    StartProgram(PaperSetup(9), "NumberStaves=9\n");
    Printer().ChangeSettings(UnknownPaper(DMORIENT_LANDSCAPE));
    PrintSetup(PressCancel);
    EXPECT_EQ(Client().GetPageSize(), PaperSize({297000, 210000}));
    ASSERT_EQ(Messages.calls.size(), 1u) << "nine staves do not fit the turned page";
    EXPECT_EQ(Messages.calls[0].style, MB_OK | MB_ICONEXCLAMATION);

    Printer().ChangeSettings(UnknownPaper(DMORIENT_PORTRAIT));
    PrintSetup(PressCancel);
    EXPECT_EQ(Client().GetPageSize(), PaperSize({210000, 297000}));
    EXPECT_EQ(Messages.calls.size(), 1u) << "they fit upright again";
    EXPECT_EQ(Asked, 2);
}

TEST_F(PaperSizeTest, AfterPrintSetupTheTypedSizeComesBeforeTheFitCheck) {
    StartProgram(PaperSetup(9), "NumberStaves=12\n");
    Printer().ChangeSettings(UnknownPaper(DMORIENT_LANDSCAPE));
    std::size_t messagesWhileAsked = 99;
    PrintSetup([&](QDialog& dialog) {
        messagesWhileAsked = Messages.calls.size();
        TypeSize("210", "297")(dialog);
    });
    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(messagesWhileAsked, 0u);
    EXPECT_EQ(Client().GetPageSize(), PaperSize({297000, 210000}));
    // Twelve staves 20 mm apart do not fit the turned page: the warning follows the dialog.
    ASSERT_EQ(Messages.calls.size(), 1u);
    EXPECT_EQ(Messages.calls[0].style, MB_OK | MB_ICONEXCLAMATION);
}

// A page narrower than its left and right margins together: the margins' own warning.
TEST_F(PaperSizeTest, AfterPrintSetupMarginsThatMeetOnTheTypedSizeAreWarnedOf) {
    const struct {
        const char* width;
        const char* height;
    } rows[] = {
        {"50,8", "297"},  // the two margins of 25.4 mm meet
        {"40", "297"},
        {"210", "50,8"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.width) + " x " + row.height);
        App.reset();
        Messages.calls.clear();
        StartProgram(PaperSetup(9));
        Printer().ChangeSettings(UnknownPaper());
        PrintSetup(TypeSize(row.width, row.height));
        ASSERT_EQ(Messages.calls.size(), 1u);
        EXPECT_EQ(Messages.calls[0].text,
                  "The margins meet or pass each other and leave no room for the lines.  To "
                  "change the settings select \"Manuscript Design\" from the \"Settings\" menu.");
        EXPECT_EQ(Messages.calls[0].style, MB_OK | MB_ICONEXCLAMATION);
    }
}

TEST_F(PaperSizeTest, HelpIsQuitOnlyWhenItWasUsed) {
    HWND dialogHandle = nullptr;
    WhenAsked([&](QDialog& dialog) {
        dialogHandle = reinterpret_cast<HWND>(static_cast<QWidget*>(&dialog));
        Click(dialog, IDHELP);
        Click(dialog, IDHELP);
        EXPECT_EQ(Help.calls.size(), 2u);
        Click(dialog, IDCANCEL);
    });
    StartProgram(UnknownPaper());
    ASSERT_EQ(Help.calls.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Help.calls[i].command, HELP_KEY);
        EXPECT_EQ(Help.calls[i].keyword, "unknown paper size");
        EXPECT_EQ(Help.calls[i].window, dialogHandle);
        EXPECT_EQ(Help.calls[i].helpFile, Folder.Path() + "program/korvel.hlp");
    }
    EXPECT_EQ(Help.calls[2].command, HELP_QUIT);
    EXPECT_EQ(Help.calls[2].window, dialogHandle);

    Printer().ChangeSettings(UnknownPaper());
    PrintSetup(TypeSize("210", "297"));
    EXPECT_EQ(Help.calls.size(), 3u) << "no help, no call";
    EXPECT_FALSE(Client().GetHelpUsed());
}

}  // namespace
