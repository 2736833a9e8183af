// The Manuscript Design dialog as the user meets it: opened from the Settings menu on an A4 page,
// driven by keys and clicks, with both Fill page buttons, the fit question, help and the units.
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/resource.h"
#include "resources/ids.h"
#include "support/dialog_input.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"
#include "support/pdf_lines.h"
#include "support/test_locales.h"
#include "units/distance_text.h"

namespace {

constexpr std::int16_t kA4 = 9;
const std::string kDistanceMessage =
    "Please enter the distance in the format \" 12.345 xx\" where xx is \"in\", \"cm\" or \"mm\".";

QLineEdit* Box(QWidget& dialog, int id) {
    return EditControl(dialog, id);
}

QAbstractButton* Button(QWidget& dialog, int id) {
    return ButtonControl(dialog, id);
}

std::string Text(QWidget& dialog, int id) {
    return Box(dialog, id)->text().toStdString();
}

HWND HandleOf(const QWidget& widget) {
    return reinterpret_cast<HWND>(const_cast<QWidget*>(&widget));
}

class ManuscriptDesignTest : public MainWindowTest {
  protected:
    // Opens Settings > Manuscript Design and runs `steps` inside the dialog; a dialog the steps
    // leave open is cancelled. Returns whether the dialog had closed by the end of the steps.
    bool Design(const std::function<void(QDialog&)>& steps) {
        return InDialog("design", CM_DESIGN, steps);
    }

    HelpRecorder Help;
};

TEST_F(ManuscriptDesignTest, OpensOnTheDesignAsTheTemplateLaysItOut) {
    StartProgram(PaperSetup(kA4));
    const DialogTemplate* layout = FindDialogResource(DIALOG_DESIGN);
    ASSERT_NE(layout, nullptr);
    Design([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Manuscript Design");
        // Every control at its place: dialog units scaled by the same base units.
        const double unitX = dialog.width() / static_cast<double>(layout->cx);
        const double unitY = dialog.height() / static_cast<double>(layout->cy);
        int texts = 0;
        for (const ControlTemplate& control : layout->controls) {
            if (control.id < 0) {
                ++texts;
                continue;
            }
            QWidget* made = dialog.findChild<QWidget*>(QStringLiteral("control%1").arg(control.id));
            ASSERT_NE(made, nullptr) << control.id;
            EXPECT_NEAR(made->x(), control.x * unitX, 1.5) << control.id;
            EXPECT_NEAR(made->y(), control.y * unitY, 1.5) << control.id;
            EXPECT_NEAR(made->width(), control.cx * unitX, 1.5) << control.id;
            EXPECT_NEAR(made->height(), control.cy * unitY, 1.5) << control.id;
            if (auto* button = qobject_cast<QAbstractButton*>(made)) {
                EXPECT_EQ(button->text().toStdString(), control.text) << control.id;
            }
        }
        QStringList labels;
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            labels << label->text();
        }
        for (const char* label :
             {"&Space between lines", "Space between sta&ves", "&Number of staves",
              "&Width of lines", "Margins", "&Top", "&Bottom", "&Left", "&Right", "R&astral size",
              "Staff colo&ur", "Mar&k colour", "black, grey or #rrggbb"}) {
            EXPECT_TRUE(labels.contains(label)) << label;
        }
        // The eleven of the classic dialog and the rastral size's and colours' four.
        EXPECT_EQ(texts, 15);
        EXPECT_EQ(qobject_cast<QPushButton*>(Button(dialog, IDOK))->isDefault(), true);

        // The design in millimetres, the count as a plain number, top to top checked.
        const std::pair<int, const char*> shown[] = {
            {101, "2 mm"},    {102, "20 mm"},   {105, "2"},       {108, "0.15 mm"},
            {109, "25.4 mm"}, {110, "25.4 mm"}, {111, "25.4 mm"}, {112, "25.4 mm"},
            {114, "black"},   {115, "black"},
        };
        for (const auto& [id, text] : shown) {
            EXPECT_EQ(Text(dialog, id), text) << id;
        }
        EXPECT_TRUE(Button(dialog, 104)->isChecked());
        EXPECT_FALSE(Button(dialog, 103)->isChecked());

        // Tab goes through the template's tab stops in order, and round again; the pair of radio
        // buttons is one stop, at the one checked.
        std::vector<int> order;
        QWidget* at = QApplication::focusWidget();
        for (int i = 0; i < 21 && at != nullptr; ++i) {
            order.push_back(at->property("controlId").toInt());
            QTest::keyClick(at, Qt::Key_Tab);
            Settle();
            at = QApplication::focusWidget();
        }
        // The rastral size follows the space between lines, the two colours and their Choose
        // buttons the margins.
        const std::vector<int> expected = {101, 113, 102, 106, 104, 105, 107, 108, 109, 110, 111,
                                           112, 114, 116, 115, 117, 1,   2,   998, 101, 113};
        EXPECT_EQ(order, expected);

        // Nine characters at most, capitals typed as lower case.
        Retype(dialog, 101, "1234567890");
        EXPECT_EQ(Text(dialog, 101), "123456789");
        Retype(dialog, 101, "2 MM");
        EXPECT_EQ(Text(dialog, 101), "2 mm");
    });
}

TEST_F(ManuscriptDesignTest, FillPageGivesTheSpaceAndTheCount) {
    StartProgram(PaperSetup(kA4));
    const struct {
        const char* staves;
        int measure;  // 104 top to top, 103 bottom to top
        int button;   // 106 the space, 107 the count
        const char* space;
        const char* count;
    } rows[] = {
        {"10", 104, 106, "26.466 mm", "10"}, {"10", 103, 106, "18.466 mm", "10"},
        {"30", 103, 106, "2.356 mm", "24"},  {"30", 104, 106, "10.356 mm", "24"},
        {"10", 104, 107, "20 mm", "12"},     {"10", 103, 107, "20 mm", "9"},
    };
    const ManuscriptDesign before = Client().GetDesign();
    for (const auto& row : rows) {
        Design([&](QDialog& dialog) {
            Retype(dialog, 105, row.staves);
            Click(dialog, row.measure);
            Click(dialog, row.button);
            EXPECT_EQ(Text(dialog, 102), row.space) << row.staves << " " << row.button;
            EXPECT_EQ(Text(dialog, 105), row.count) << row.staves << " " << row.button;
            EXPECT_EQ(Text(dialog, 101), "2 mm");
            EXPECT_EQ(Text(dialog, 109), "25.4 mm");
            EXPECT_TRUE(Button(dialog, row.measure)->isChecked());
        });
        EXPECT_EQ(Client().GetDesign(), before);
    }
    EXPECT_TRUE(Messages.calls.empty());
}

// With a staff style of two staves, a "stave" of the dialog is a grand staff: both Fill page
// buttons and the fit check on OK count with the system's height, and OK keeps the style.
TEST_F(ManuscriptDesignTest, FillPageAndTheFitCheckCountSystems) {
    StartProgram(PaperSetup(kA4),
                 "System=5+5\nSystemSpace=20000\nSystemJoin=brace\nBetweenStaves=43000\n");
    const struct {
        const char* staves;
        int measure;  // 104 top to top, 103 bottom to top
        int button;   // 106 the space, 107 the count
        const char* space;
        const char* count;
    } rows[] = {
        // 28 mm systems, 12 mm inside, so at least 15 mm between them: 6 x 28 + 5 x 15 = 243 mm
        // of the 246.2 mm between the margins; the space from the first top line to the last,
        // 246.2 - 28 = 218.2 mm, shared by five: 43.64 mm, the last bottom line on the margin.
        {"12", 104, 106, "43.64 mm", "6"},
        // Bottom to top, the space inside the system is measured so too: 36 mm systems.
        {"12", 103, 106, "34.066 mm", "4"},
        // 43 mm between 36 mm systems: (246.2 + 43) / 79 = 3.
        {"2", 103, 107, "43 mm", "3"},
    };
    for (const auto& row : rows) {
        Design([&](QDialog& dialog) {
            Retype(dialog, 105, row.staves);
            Click(dialog, row.measure);
            Click(dialog, row.button);
            EXPECT_EQ(Text(dialog, 102), row.space) << row.staves << " " << row.button;
            EXPECT_EQ(Text(dialog, 105), row.count) << row.staves << " " << row.button;
        });
    }
    // Seven grand staves 40 mm apart need 268 mm, more than the page's 246.2 mm between margins;
    // six need 228 mm.
    Messages.answer = IDCANCEL;
    const bool closed = Design([&](QDialog& dialog) {
        Retype(dialog, 105, "7");
        Retype(dialog, 102, "40");
        Click(dialog, 104);
        Click(dialog, IDOK);
        ASSERT_EQ(Messages.calls.size(), 1u);
        EXPECT_EQ(Messages.calls[0].text.rfind("Some of the lines are below the bottom margin", 0),
                  0u)
            << Messages.calls[0].text;
        Retype(dialog, 105, "6");
        Click(dialog, IDOK);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(Messages.calls.size(), 1u) << "six systems fit without a question";
    const ManuscriptDesign taken = Client().GetDesign();
    EXPECT_EQ(taken.NumberStaves, 6);
    EXPECT_EQ(taken.BetweenStaves, 40000);
    EXPECT_EQ(FormatSystem(taken.Style), "5+5");
    EXPECT_EQ(taken.Style.Join, SystemJoin::Brace);
}

// Grand staves (8 + 12 + 8 mm, 12 mm inside) closer than the room inside them would read as one
// long system: OK refuses them with the least space between staves that keeps them apart, as
// measured, in the dialog's unit, and the focus goes to that space. The classic page of single
// staves is taken however close (staves 5 mm apart overlap, as they always could).
TEST_F(ManuscriptDesignTest, SystemsCloserThanTheStavesInsideThemAreRefused) {
    const struct {
        const char* design;
        int measure;  // 104 top to top, 103 bottom to top
        const char* space;
        const char* message;  // null: taken
    } rows[] = {
        {"System=5+5\nSystemSpace=20000\nSystemJoin=brace\n", 104, "39.999",
         "The systems stand closer than the staves inside them. Make the space between staves at "
         "least 40 mm."},
        {"System=5+5\nSystemSpace=20000\nSystemJoin=brace\n", 104, "40", nullptr},
        // Bottom to top the 20 mm inside are all room, and so must the space between be.
        {"System=5+5\nSystemSpace=20000\nSystemJoin=brace\n", 103, "19",
         "The systems stand closer than the staves inside them. Make the space between staves at "
         "least 20 mm."},
        // 40 mm are 1.57480... in: 1.5748 in would fall short of them, so the next ten-thousandth.
        {"Units=2\nSystem=5+5\nSystemSpace=20000\nSystemJoin=brace\n", 104, "1.5 in",
         "The systems stand closer than the staves inside them. Make the space between staves at "
         "least 1.5749 in."},
        {"", 104, "5", nullptr},
    };
    for (const auto& row : rows) {
        StartProgram(PaperSetup(kA4), row.design);
        const ManuscriptDesign before = Client().GetDesign();
        Messages.calls.clear();
        const bool closed = Design([&](QDialog& dialog) {
            Click(dialog, row.measure);
            Retype(dialog, 102, row.space);
            Click(dialog, IDOK);
            if (row.message == nullptr) {
                return;
            }
            ASSERT_EQ(Messages.calls.size(), 1u) << row.space;
            EXPECT_EQ(Messages.calls[0].text, row.message);
            EXPECT_EQ(Messages.calls[0].caption, "Korvel");
            EXPECT_EQ(Messages.calls[0].style, MB_OK | MB_ICONEXCLAMATION);
            EXPECT_EQ(QApplication::focusWidget(), Box(dialog, 102));
        });
        EXPECT_EQ(closed, row.message == nullptr) << row.space;
        EXPECT_EQ(Messages.calls.size(), row.message == nullptr ? 0u : 1u) << row.space;
        if (row.message != nullptr) {
            EXPECT_EQ(Client().GetDesign(), before);
        }
        TearDown();
    }
}

TEST_F(ManuscriptDesignTest, CountAboveFiveHundredIsShownThenRefusedOnOk) {
    StartProgram(PaperSetup(kA4));
    const ManuscriptDesign before = Client().GetDesign();
    const bool closed = Design([&](QDialog& dialog) {
        Retype(dialog, 101, "0.01");
        Retype(dialog, 102, "0.1");
        Click(dialog, 107);
        EXPECT_EQ(Text(dialog, 105), "2462");
        Click(dialog, IDOK);
        ASSERT_EQ(Messages.calls.size(), 1u);
        EXPECT_EQ(Messages.calls[0].text, "Value is not in the range 1 to 500.");
        EXPECT_EQ(Messages.calls[0].caption, "Korvel");
        EXPECT_EQ(QApplication::focusWidget(), Box(dialog, 105));
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_FALSE(closed);
    EXPECT_EQ(Client().GetDesign(), before);
}

TEST_F(ManuscriptDesignTest, NothingToShareLeavesTheFields) {
    StartProgram(PaperSetup(kA4));
    const struct {
        int field;
        const char* text;
        int button;
    } rows[] = {
        {105, "1", 106},   // one stave: no space between staves to share
        {101, "0", 106},   // no space between lines
        {101, "50", 106},  // the page holds less than two staves of this size
        {102, "0", 107},   // top to top with no space: no pitch
    };
    for (const auto& row : rows) {
        Design([&](QDialog& dialog) {
            Retype(dialog, row.field, row.text);
            const std::string space = Text(dialog, 102);
            const std::string count = Text(dialog, 105);
            Click(dialog, row.button);
            EXPECT_EQ(Text(dialog, 102), space) << row.field << " " << row.text;
            EXPECT_EQ(Text(dialog, 105), count) << row.field << " " << row.text;
        });
    }
    EXPECT_TRUE(Messages.calls.empty());
}

// Fill page runs no check: a box that cannot be read counts with the last value read from it.
TEST_F(ManuscriptDesignTest, UnreadableFieldCountsWithItsLastValueRead) {
    StartProgram(PaperSetup(kA4));
    Design([&](QDialog& dialog) {
        Retype(dialog, 105, "10");
        Retype(dialog, 101, "3");
        Click(dialog, 106);
        EXPECT_EQ(Text(dialog, 102), "26.022 mm");
        Retype(dialog, 101, "abc");
        Click(dialog, 106);
        EXPECT_EQ(Text(dialog, 102), "26.022 mm");
        EXPECT_EQ(Text(dialog, 101), "abc");
    });
    // Leaving the box brought its message; Fill page itself shows nothing.
    ASSERT_EQ(Messages.calls.size(), 1u);
    EXPECT_EQ(Messages.calls[0].text, kDistanceMessage);
    EXPECT_EQ(Client().GetDesign(), ManuscriptDesign{});
}

TEST_F(ManuscriptDesignTest, OkWithLinesBelowTheMarginAsksFirst) {
    StartProgram(PaperSetup(kA4));
    const std::string settingsBefore = TempFolder::Read(Folder.Path() + "program/korvel.ini");
    Messages.answer = IDCANCEL;
    const bool closed = Design([&](QDialog& dialog) {
        Retype(dialog, 105, "30");
        Click(dialog, IDOK);
        ASSERT_EQ(Messages.calls.size(), 1u);
        const MessageBoxCall& question = Messages.calls[0];
        EXPECT_EQ(question.text,
                  "Some of the lines are below the bottom margin and won't be printed.  Is this OK "
                  "or do you want to cancel and change the settings?");
        EXPECT_EQ(question.caption, "Korvel");
        EXPECT_EQ(question.style, MB_OKCANCEL | MB_ICONQUESTION);
        EXPECT_EQ(question.owner, HandleOf(dialog));
        // Cancel: the dialog stays, with the texts as typed.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Text(dialog, 105), "30");
        EXPECT_EQ(Client().GetDesign().NumberStaves, 2);

        Messages.answer = IDOK;
        Click(dialog, IDOK);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(Messages.calls.size(), 2u);
    EXPECT_EQ(Client().GetDesign().NumberStaves, 30);
    EXPECT_FALSE(Client().DesignFitsPage(Client().GetPageSize(), Client().GetDesign()));

    // The dialog writes nothing; Save manuscript settings writes what OK took.
    EXPECT_EQ(TempFolder::Read(Folder.Path() + "program/korvel.ini"), settingsBefore);
    ChooseMenuItem(CM_SAVESETTINGS);
    EXPECT_NE(TempFolder::Read(Folder.Path() + "program/korvel.ini").find("NumberStaves=30\n"),
              std::string::npos);
}

// Typed key by key, a decimal comma reaches the design as the point it stands for.
TEST_F(ManuscriptDesignTest, CommaTypedInEachLengthBoxIsTheDecimalPoint) {
    StartProgram(PaperSetup(kA4));
    const struct {
        int box;
        const char* typed;
        Distance ManuscriptDesign::*field;
        Distance expected;
    } rows[] = {
        {101, "2,5", &ManuscriptDesign::BetweenLines, 2500},
        {102, "22,75 mm", &ManuscriptDesign::BetweenStaves, 22750},
        {108, "0,2 mm", &ManuscriptDesign::LineWidth, 200},
        {109, "1,5 cm", &ManuscriptDesign::MarginTop, 15000},
        {110, "20,5", &ManuscriptDesign::MarginBottom, 20500},
        {111, "0,75 in", &ManuscriptDesign::MarginLeft, 19050},
        {112, ",345", &ManuscriptDesign::MarginRight, 345},
    };
    const bool closed = Design([&](QDialog& dialog) {
        for (const auto& row : rows) {
            Retype(dialog, row.box, row.typed);
            EXPECT_EQ(Text(dialog, row.box), row.typed) << row.box;
        }
        Click(dialog, IDOK);
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Messages.calls.empty());
    for (const auto& row : rows) {
        EXPECT_EQ(Client().GetDesign().*row.field, row.expected) << row.box << " " << row.typed;
    }
    // Shown again with the point.
    Design([](QDialog& dialog) {
        EXPECT_EQ(Text(dialog, 108), "0.2 mm");
        EXPECT_EQ(Text(dialog, 111), "19.05 mm");
    });
}

// A length box makes capitals small as ASCII letters, in a Turkish locale too, where the C
// library's tolower leaves "I" as it is: typed or pasted, "0.1 IN" is a tenth of an inch.
TEST_F(ManuscriptDesignTest, CapitalsInALengthBoxReadAlikeInATurkishLocale) {
    const std::string unfit = TurkishLocaleUnfit();
    if (!unfit.empty()) {
        GTEST_SKIP() << unfit;
    }
    const ScopedProcessLocale turkish(kTurkishLocale);
    ASSERT_TRUE(turkish.Loaded);
    StartProgram(PaperSetup(kA4));
    const struct {
        int box;
        const char* given;
        bool pasted;
        const char* shown;
        Distance ManuscriptDesign::*field;
        Distance expected;
    } rows[] = {
        {111, "0.1 IN", false, "0.1 in", &ManuscriptDesign::MarginLeft, 2540},
        {112, "1 IN", true, "1 in", &ManuscriptDesign::MarginRight, 25400},
        {101, "2,5 MM", false, "2,5 mm", &ManuscriptDesign::BetweenLines, 2500},
        {109, "1.5 CM", true, "1.5 cm", &ManuscriptDesign::MarginTop, 15000},
    };
    const bool closed = Design([&](QDialog& dialog) {
        for (const auto& row : rows) {
            if (row.pasted) {
                Retype(dialog, row.box, QString());
                QApplication::clipboard()->setText(QString::fromUtf8(row.given));
                QTest::keyClick(Box(dialog, row.box), Qt::Key_V, Qt::ControlModifier);
            } else {
                Retype(dialog, row.box, QString::fromUtf8(row.given));
            }
            EXPECT_EQ(Text(dialog, row.box), row.shown) << row.given;
        }
        Click(dialog, IDOK);
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Messages.calls.empty());
    for (const auto& row : rows) {
        EXPECT_EQ(Client().GetDesign().*row.field, row.expected) << row.given;
    }
}

// "1/2 in" must not become "12 in", nor "2,5" staves 25: the mark stays, and the text is
// refused as a whole.
TEST_F(ManuscriptDesignTest, MarkTypedInsideANumberIsRefusedWithTheMessageNotDropped) {
    StartProgram(PaperSetup(kA4));
    const struct {
        int box;
        const char* typed;
        std::string message;
    } rows[] = {
        {111, "1/2 in", kDistanceMessage},
        {101, "2-5", kDistanceMessage},
        {105, "2,5", "Value is not in the range 1 to 500."},
    };
    const ManuscriptDesign before = Client().GetDesign();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        Messages.calls.clear();
        const bool closed = Design([&](QDialog& dialog) {
            Retype(dialog, row.box, row.typed);
            EXPECT_EQ(Text(dialog, row.box), row.typed);
            Click(dialog, IDOK);
            ASSERT_EQ(Messages.calls.size(), 1u);
            EXPECT_EQ(Messages.calls[0].text, row.message);
            EXPECT_EQ(QApplication::focusWidget(), Box(dialog, row.box));
        });
        EXPECT_FALSE(closed);
        EXPECT_EQ(Client().GetDesign(), before);
    }
}

// Margins that meet or pass each other are asked about as lines below the margin are, with
// their own message; it is the one shown when the lines fall below the margin as well.
TEST_F(ManuscriptDesignTest, OkWithMarginsThatMeetOrPassAsksFirst) {
    StartProgram(PaperSetup(kA4));
    const std::string kQuestion =
        "The margins meet or pass each other and leave no room for the lines.  Is this OK or do "
        "you want to cancel and change the settings?";
    const struct {
        const char* name;
        std::vector<std::pair<int, const char*>> typed;
    } rows[] = {
        {"left and right pass", {{111, "110"}, {112, "110"}}},
        {"left and right meet", {{111, "105"}, {112, "10,5 cm"}}},
        {"top and bottom meet", {{109, "148,5"}, {110, "148.5"}}},
        {"top and bottom pass", {{109, "200"}, {110, "100"}, {105, "1"}}},
        {"and below the margin", {{111, "150"}, {112, "150"}, {105, "30"}}},
    };
    const ManuscriptDesign before = Client().GetDesign();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Messages.calls.clear();
        Messages.answer = IDCANCEL;
        const bool closed = Design([&](QDialog& dialog) {
            for (const auto& [box, text] : row.typed) {
                Retype(dialog, box, text);
            }
            Click(dialog, IDOK);
            ASSERT_EQ(Messages.calls.size(), 1u);
            EXPECT_EQ(Messages.calls[0].text, kQuestion);
            EXPECT_EQ(Messages.calls[0].style, MB_OKCANCEL | MB_ICONQUESTION);
            EXPECT_EQ(Messages.calls[0].owner, HandleOf(dialog));
            EXPECT_TRUE(dialog.isVisible());
        });
        EXPECT_FALSE(closed);
        EXPECT_EQ(Client().GetDesign(), before);
    }

    // Answered with OK, the design is taken as it is.
    Messages.answer = IDOK;
    EXPECT_TRUE(Design([](QDialog& dialog) {
        Retype(dialog, 111, "110");
        Retype(dialog, 112, "110");
        Click(dialog, IDOK);
    }));
    EXPECT_EQ(Client().GetDesign().MarginLeft, 110000);
    EXPECT_EQ(Client().GetDesign().MarginRight, 110000);
}

TEST_F(ManuscriptDesignTest, CancelEscapeAndCloseKeepTheDesignAndRepaint) {
    StartProgram(PaperSetup(kA4));
    const ManuscriptDesign before = Client().GetDesign();
    for (const DialogEnding& ending : EndingsWithoutOk()) {
        SCOPED_TRACE(ending.name);
        PaintsAfterEvents();
        const bool closed = Design([&](QDialog& dialog) {
            Retype(dialog, 105, "30");
            Click(dialog, 106);
            Click(dialog, 107);
            Click(dialog, 103);
            Click(dialog, 106);
            EXPECT_NE(Text(dialog, 102), "20 mm");
            ending.end(dialog);
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(Client().GetDesign(), before);
        EXPECT_GT(PaintsAfterEvents(), 0);
    }
    EXPECT_TRUE(Messages.calls.empty());
}

TEST_F(ManuscriptDesignTest, HelpIsQuitOnceWhenTheDialogCloses) {
    StartProgram(PaperSetup(kA4));
    HWND dialogHandle = nullptr;
    Design([&](QDialog& dialog) {
        dialogHandle = HandleOf(dialog);
        Click(dialog, IDHELP);
        ASSERT_EQ(Help.calls.size(), 1u);
        Click(dialog, IDCANCEL);
    });
    ASSERT_EQ(Help.calls.size(), 2u);
    EXPECT_EQ(Help.calls[0].command, HELP_KEY);
    EXPECT_EQ(Help.calls[0].keyword, "manuscript design dialog");
    EXPECT_EQ(Help.calls[0].helpFile, Folder.Path() + "program/korvel.hlp");
    EXPECT_EQ(Help.calls[0].window, dialogHandle);
    EXPECT_EQ(Help.calls[1].command, HELP_QUIT);
    EXPECT_EQ(Help.calls[1].window, dialogHandle);
    EXPECT_FALSE(Client().GetHelpUsed());

    // Without help, closing calls none.
    Design([](QDialog& dialog) { Click(dialog, IDOK); });
    EXPECT_EQ(Help.calls.size(), 2u);
}

// Passed through the dialog unchanged, a design comes back as the values of its texts: equal in
// millimetres and centimetres, rounded to the ten-thousandth of an inch in inches.
TEST_F(ManuscriptDesignTest, UnchangedDesignComesBackAsItsTexts) {
    const std::string design =
        "Margins=10001 20000 25400 30003\nNumberStaves=3\nBetweenLines=2000\n"
        "BetweenStaves=20007\nLineWidth=150\nAddStaffWidth=1\n";
    for (UnitCode unit : {0, 1, 2}) {
        App.reset();
        StartProgram(PaperSetup(kA4), design + "Units=" + std::to_string(unit) + "\n");
        const ManuscriptDesign before = Client().GetDesign();
        std::string linesText;
        const bool closed = Design([&](QDialog& dialog) {
            linesText = Text(dialog, 101);
            EXPECT_TRUE(Button(dialog, 103)->isChecked());
            Click(dialog, IDOK);
        });
        EXPECT_TRUE(closed) << unit;
        const ManuscriptDesign after = Client().GetDesign();
        if (unit != 2) {
            EXPECT_EQ(after, before) << unit;
            continue;
        }
        EXPECT_EQ(linesText, "0.0787 in");
        EXPECT_EQ(after.BetweenLines, 1998);
        EXPECT_EQ(after.MarginLeft, 9999);      // "0.3937 in"
        EXPECT_EQ(after.MarginRight, 19999);    // "0.7874 in"
        EXPECT_EQ(after.MarginTop, 25400);      // "1 in"
        EXPECT_EQ(after.MarginBottom, 30002);   // "1.1812 in"
        EXPECT_EQ(after.BetweenStaves, 20007);  // "0.7877 in"
        EXPECT_EQ(after.LineWidth, 149);        // "0.0059 in"
        EXPECT_EQ(after.NumberStaves, 3);
        EXPECT_EQ(after.AddStaffWidth, 1);
    }
}

TEST_F(ManuscriptDesignTest, PreviewShowsTheNewDesignAfterOk) {
    StartProgram(PaperSetup(kA4));
    ASSERT_EQ(FindRuledLines(Client().Widget()->grab().toImage()).size(), 10u);
    PaintsAfterEvents();
    Design([](QDialog& dialog) {
        Retype(dialog, 105, "3");
        Retype(dialog, 102, "30");
        Click(dialog, IDOK);
    });
    EXPECT_GT(PaintsAfterEvents(), 0);
    const std::vector<RuledLine> lines = FindRuledLines(Client().Widget()->grab().toImage());
    ASSERT_EQ(lines.size(), 15u);
    // 30 mm from stave to stave, 2 mm from line to line, at the screen's true size.
    const QScreen& screen = *Client().Widget()->screen();
    const double physical = screen.physicalDotsPerInchY();
    const double dpi = physical >= 50 && physical <= 600 ? physical : screen.logicalDotsPerInchY();
    const double pixelsPerMm = dpi / 25.4;
    EXPECT_NEAR(lines[5].top - lines[0].top, 30 * pixelsPerMm, 1.5);
    EXPECT_NEAR(lines[10].top - lines[0].top, 60 * pixelsPerMm, 1.5);
    EXPECT_NEAR(lines[4].top - lines[0].top, 8 * pixelsPerMm, 1.5);
}

TEST_F(ManuscriptDesignTest, EnterPressesTheFocusedButtonElseTheDefault) {
    StartProgram(PaperSetup(kA4));
    // On a Fill page button, Enter presses it and the dialog stays.
    bool closed = Design([](QDialog& dialog) {
        Button(dialog, 107)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Settle();
        EXPECT_EQ(Text(dialog, 105), "12");
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_FALSE(closed);
    EXPECT_EQ(Client().GetDesign().NumberStaves, 2);

    // In a box, Enter is the default button: OK.
    closed = Design([](QDialog& dialog) {
        Retype(dialog, 105, "4");
        QTest::keyClick(Box(dialog, 105), Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(Client().GetDesign().NumberStaves, 4);
}

// The whole design by the keyboard alone: each label's mnemonic takes the focus to its box with
// the text selected, so typing replaces it; the radio buttons' mnemonics choose how the space is
// measured; Enter is OK.
TEST_F(ManuscriptDesignTest, DesignIsTypedByKeysAlone) {
    StartProgram(PaperSetup(kA4));
    const struct {
        Qt::Key letter;
        int box;
        const char* typed;  // null for a radio button
    } steps[] = {
        {Qt::Key_S, 101, "3"},     {Qt::Key_V, 102, "25"},   {Qt::Key_M, 103, nullptr},
        {Qt::Key_N, 105, "4"},     {Qt::Key_W, 108, "0.2"},  {Qt::Key_T, 109, "30"},
        {Qt::Key_B, 110, "20 mm"}, {Qt::Key_L, 111, "1 cm"}, {Qt::Key_R, 112, "0.5 in"},
    };
    const bool closed = Design([&](QDialog& dialog) {
        for (const auto& step : steps) {
            QTest::keyClick(QApplication::focusWidget(), step.letter, Qt::AltModifier);
            Settle();
            // A radio button's click is animated: the next key waits until it is up again.
            auto* pressed = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            ASSERT_TRUE(WaitFor([pressed] { return pressed == nullptr || !pressed->isDown(); }));
            EXPECT_EQ(QApplication::focusWidget()->property("controlId").toInt(), step.box)
                << QKeySequence(step.letter).toString().toStdString();
            if (step.typed != nullptr) {
                QTest::keyClicks(QApplication::focusWidget(), step.typed);
                EXPECT_EQ(Text(dialog, step.box), step.typed);
            }
        }
        ASSERT_TRUE(WaitFor([&] { return Button(dialog, 103)->isChecked(); }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_TRUE(closed);
    const ManuscriptDesign& taken = Client().GetDesign();
    EXPECT_EQ(taken.BetweenLines, 3000);
    EXPECT_EQ(taken.BetweenStaves, 25000);
    EXPECT_EQ(taken.AddStaffWidth, 1);
    EXPECT_EQ(taken.NumberStaves, 4);
    EXPECT_EQ(taken.LineWidth, 200);
    EXPECT_EQ(taken.MarginTop, 30000);
    EXPECT_EQ(taken.MarginBottom, 20000);
    EXPECT_EQ(taken.MarginLeft, 10000);
    EXPECT_EQ(taken.MarginRight, 12700);
    EXPECT_TRUE(Messages.calls.empty());
}

// A mnemonic leaves a box as a click elsewhere does: a text that is no length is reported and
// keeps the focus.
TEST_F(ManuscriptDesignTest, MnemonicFromABadLengthBringsTheMessageBack) {
    StartProgram(PaperSetup(kA4));
    Design([&](QDialog& dialog) {
        Retype(dialog, 101, "abc");
        QTest::keyClick(Box(dialog, 101), Qt::Key_V, Qt::AltModifier);
        ASSERT_TRUE(WaitFor([&] { return !Messages.calls.empty(); }));
        Settle();
        EXPECT_EQ(QApplication::focusWidget(), Box(dialog, 101));
        EXPECT_EQ(Text(dialog, 101), "abc");
    });
    ASSERT_EQ(Messages.calls.size(), 1u);
    EXPECT_EQ(Messages.calls[0].text, kDistanceMessage);
}

TEST_F(ManuscriptDesignTest, EnterEndsTheAboutBox) {
    StartProgram(PaperSetup(kA4));
    const std::function<void(QWidget*)> presses[] = {
        // OK has the focus, though it is not a default button.
        [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
        // Nothing has the focus: Enter ends the dialog as OK does.
        [](QWidget* about) {
            if (QWidget* focused = QApplication::focusWidget()) {
                focused->clearFocus();
            }
            QTest::keyClick(about, Qt::Key_Return);
        },
    };
    for (const auto& press : presses) {
        bool closed = false;
        WhenModalShown([&](QWidget* about) {
            ASSERT_TRUE(WaitUntilReady(*about));
            press(about);
            Settle();
            closed = !about->isVisible();
            if (!closed) {
                static_cast<QDialog*>(about)->reject();
            }
        });
        ChooseMenuItem(CM_ABOUT);
        EXPECT_TRUE(closed);
    }
}

}  // namespace

namespace {

QComboBox* RastralList(QWidget& dialog) {
    return dialog.findChild<QComboBox*>(QStringLiteral("control%1").arg(IDC_RASTRAL));
}

// A colour typed is taken on OK; one that is not a colour is refused with the message that says
// what to type, the focus back in its box and the design as it was.
TEST_F(ManuscriptDesignTest, ColoursTypedAreTakenAndOthersRefused) {
    const std::string kColourMessage =
        "Please enter the colour as \"#rrggbb\", six hexadecimal digits of red, green and blue, "
        "or as \"black\" or \"grey\": for example \"#808080\".";
    const struct {
        int box;
        const char* typed;
        bool taken;
        InkColour staff;
        InkColour mark;
    } rows[] = {
        {IDC_STAFF_COLOUR, "#A0522D", true, {0xa0522d}, kBlackInk},
        {IDC_MARK_COLOUR, "Grey", true, kBlackInk, kGreyInk},
        {IDC_STAFF_COLOUR, "reddish", false, kBlackInk, kBlackInk},
        {IDC_MARK_COLOUR, "#12345", false, kBlackInk, kBlackInk},
        {IDC_MARK_COLOUR, "", false, kBlackInk, kBlackInk},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        App.reset();
        StartProgram(PaperSetup(kA4));
        Messages.calls.clear();
        const bool closed = Design([&](QDialog& dialog) {
            Retype(dialog, row.box, row.typed);
            Click(dialog, IDOK);
            if (row.taken) {
                EXPECT_TRUE(Messages.calls.empty());
                return;
            }
            ASSERT_EQ(Messages.calls.size(), 1u);
            EXPECT_EQ(Messages.calls[0].text, kColourMessage);
            EXPECT_EQ(QApplication::focusWidget(), Box(dialog, row.box));
        });
        EXPECT_EQ(closed, row.taken);
        EXPECT_EQ(Client().GetDesign().StaffColour, row.staff);
        EXPECT_EQ(Client().GetDesign().MarkColour, row.mark);
    }
}

// Choosing a size by keys fills in its spacing, which OK takes exactly even where the unit shows
// it rounded; a spacing typed shows its size, and one of no size shows none.
TEST_F(ManuscriptDesignTest, RastralSizeFillsInTheSpacingAndFollowsIt) {
    const struct {
        UnitCode unit;
        int downs;  // Down presses from no size shown: the size is one less
        const char* shown;
        Distance taken;
    } rows[] = {
        {kMillimetreUnit, 1, "2.3 mm", 2300},
        {kMillimetreUnit, 4, "1.75 mm", 1750},
        {kCentimetreUnit, 9, "0.0925 cm", 925},
        {kInchUnit, 2, "0.0778 in", 1975},  // 1976 micrometres read back as typed
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shown);
        App.reset();
        StartProgram(PaperSetup(kA4), "Units=" + std::to_string(row.unit) + "\n");
        const bool closed = Design([&](QDialog& dialog) {
            QComboBox* list = RastralList(dialog);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->count(), 9);
            EXPECT_EQ(list->currentIndex(), -1);  // 2 mm is no size's
            for (int i = 0; i < row.downs; ++i) {
                QTest::keyClick(list, Qt::Key_Down);
                Settle();
            }
            EXPECT_EQ(list->currentIndex(), row.downs - 1);
            EXPECT_EQ(Text(dialog, IDC_BETWEEN_LINES), row.shown);
            Click(dialog, IDOK);
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(Client().GetDesign().BetweenLines, row.taken);
    }
    App.reset();
    StartProgram(PaperSetup(kA4));
    Design([&](QDialog& dialog) {
        QComboBox* list = RastralList(dialog);
        Retype(dialog, IDC_BETWEEN_LINES, "1.5");
        EXPECT_EQ(list->currentIndex(), 5);
        EXPECT_EQ(list->currentText().toStdString(), "5: 6 mm");
        Retype(dialog, IDC_BETWEEN_LINES, "1.6");
        EXPECT_EQ(list->currentIndex(), -1);
    });
}

// Choose opens the colour dialog on the box's colour; the colour chosen is put in the box as
// OK reads it, and Cancel leaves the box as it was.
TEST_F(ManuscriptDesignTest, ChooseButtonsPutTheColourChosenInTheirBox) {
    StartProgram(PaperSetup(kA4));
    const auto choose = [](std::optional<QColor> chosen, QColor* started, QString* title) {
        WhenModalShown([=](QWidget* shown) {
            auto* colours = qobject_cast<QColorDialog*>(shown);
            ASSERT_NE(colours, nullptr);
            *started = colours->currentColor();
            *title = colours->windowTitle();
            if (chosen) {
                colours->setCurrentColor(*chosen);
                colours->accept();
            } else {
                colours->reject();
            }
        });
    };
    const bool closed = Design([&](QDialog& dialog) {
        QColor started;
        QString title;
        Retype(dialog, IDC_STAFF_COLOUR, "#a0522d");
        choose(QColor(0x12, 0x34, 0x56), &started, &title);
        Click(dialog, IDC_CHOOSE_STAFF_COLOUR);
        EXPECT_EQ(started, QColor(0xa0, 0x52, 0x2d));
        EXPECT_EQ(title, "Staff colour");
        EXPECT_EQ(Text(dialog, IDC_STAFF_COLOUR), "#123456");

        choose(std::nullopt, &started, &title);
        Click(dialog, IDC_CHOOSE_MARK_COLOUR);
        EXPECT_EQ(started, QColor(Qt::black));
        EXPECT_EQ(title, "Mark colour");
        EXPECT_EQ(Text(dialog, IDC_MARK_COLOUR), "black");

        choose(QColor(0x80, 0x80, 0x80), &started, &title);
        Click(dialog, IDC_CHOOSE_MARK_COLOUR);
        EXPECT_EQ(Text(dialog, IDC_MARK_COLOUR), "grey");
        Click(dialog, IDOK);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(Client().GetDesign().StaffColour, InkColour{0x123456});
    EXPECT_EQ(Client().GetDesign().MarkColour, kGreyInk);
}

// The preview draws the staff lines in their colour where the black ones were.
TEST_F(ManuscriptDesignTest, PreviewShowsTheStaffColourAfterOk) {
    StartProgram(PaperSetup(kA4));
    const std::vector<RuledLine> black = FindRuledLines(Client().Widget()->grab().toImage());
    ASSERT_EQ(black.size(), 10u);
    Design([](QDialog& dialog) {
        Retype(dialog, IDC_STAFF_COLOUR, "#0000ff");
        Click(dialog, IDOK);
    });
    PaintsAfterEvents();
    const QImage image = Client().Widget()->grab().toImage();
    const RuledLine& line = black[0];
    const QColor pixel = image.pixelColor((line.firstColumn + line.lastColumn) / 2, line.top);
    EXPECT_GT(pixel.blue(), 200);
    EXPECT_LT(pixel.red(), 128);
    EXPECT_EQ(pixel.red(), pixel.green());
}

}  // namespace
